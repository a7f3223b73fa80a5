#include "backend/backpack_sneakers_data.h"

#include "engine/log/log.h"

#include <algorithm>
#include <charconv>

namespace velmora {

void BackpackSneakersData::Describe(engine::Fields& f) {
    TokenRequiredData::Describe(f);
    f("_logSneakers", _logSneakers);
}

int BackpackSneakersData::PageSize() const {
    const std::string* text = WebRequest().Parameters().TryGetValue(PageSizeKey);
    if (!text)
        return 0;
    int size = 0;
    const char* end = text->data() + text->size();
    return std::from_chars(text->data(), end, size).ptr == end ? size : 0;
}

engine::Task<bool> BackpackSneakersData::SetPage(int page) {
    co_await WaitForToken();
    if (page < 0)
        co_return false;
    const int pageSize = PageSize();
    if (pageSize <= 0)
        throw engine::InvalidOperation("The sneakers' request needs a positive \"pageSize\".");

    // A short page was the last one.
    const auto endsWithFullPage = [&] { return LoadedSneakersCount() % pageSize == 0; };
    const auto fullPages = [&] { return LoadedSneakersCount() / pageSize; };
    if (!endsWithFullPage() && fullPages() < page)
        co_return false;

    const int countBefore = LoadedSneakersCount();
    while (fullPages() <= page && endsWithFullPage()) {
        if (co_await LoadMore(pageSize))
            continue;
        if (LoadedSneakersCount() == countBefore)
            co_return false;
        break;
    }
    _currentPage = page;
    if (_logSneakers)
        LogSneakers();
    co_return true;
}

engine::Task<bool> BackpackSneakersData::LoadMore(int pageSize) {
    if (_loadedSneakers.empty())
        WebRequest().Parameters().Remove(AfterIdKey);
    else
        WebRequest().Parameters().Set(AfterIdKey, _loadedSneakers.back()->Id);

    _isComplete = false;
    const std::shared_ptr<Sneakers> more = co_await Send<Sneakers>();
    if (!more)
        co_return false;
    if (std::ranges::count(*more, nullptr) > 0)
        throw engine::JsonError("a sneaker is null");
    _loadedSneakers.insert(_loadedSneakers.end(), more->begin(), more->end());
    _isComplete = more->empty() || LoadedSneakersCount() % pageSize != 0;
    co_return !more->empty();
}

BackpackSneakersData::Sneakers BackpackSneakersData::GetCurrentPageSneakers() const {
    const int64_t count = LoadedSneakersCount(), size = PageSize(), first = _currentPage * size;
    if (count < 2 || size <= 0 || first < 0 || first >= count)
        return {};
    const auto at = [this](int64_t index) { return _loadedSneakers.begin() + static_cast<ptrdiff_t>(index); };
    return {at(first), at(std::min(first + size, count))};
}

void BackpackSneakersData::LogSneakers() const {
    engine::LogInfo("Page sneakers:");
    for (const auto& sneaker : GetCurrentPageSneakers())
        engine::LogInfo("\t{}", sneaker->Brand);
    engine::LogInfo("\tCurrentPage: {}", _currentPage);
    engine::LogInfo("\tGetLoadedSneakers().Count: {}", LoadedSneakersCount());
}

} // namespace velmora
