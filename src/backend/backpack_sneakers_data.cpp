/*
 * Loads the player's sneakers page by page and keeps them in one growing list. SetPage calls
 * LoadMore until the list reaches the wanted page or the backend runs out, and each request
 * continues after the last sneaker held. The list is stamped with the account counter of
 * RestService. Once that counter moves on, the getters answer as if nothing were loaded, and the
 * next SetPage clears the old list.
 */
#include "backend/backpack_sneakers_data.h"

#include "backend/rest_service.h"
#include "engine/log/log.h"

#include <algorithm>
#include <charconv>

namespace velmora {

void BackpackSneakersData::Describe(engine::Fields& f) {
    TokenRequiredData::Describe(f);
    f("_logSneakers", _logSneakers);
}

// Gives 0 for a missing size or one that is not wholly a number: "20" gives 20, "20x" gives 0. A
// number too large for an int also gives 0, since from_chars then leaves `size` untouched.
int BackpackSneakersData::PageSize() const {
    const std::string* text = WebRequest().Parameters().TryGetValue(PageSizeKey);
    if (!text)
        return 0;
    int size = 0;
    const char* end = text->data() + text->size();
    return std::from_chars(text->data(), end, size).ptr == end ? size : 0;
}

// -1 means that no page has been set.
int BackpackSneakersData::CurrentPage() const {
    return IsOfAnotherAccount() ? -1 : _currentPage;
}

int BackpackSneakersData::LoadedSneakersCount() const {
    return IsOfAnotherAccount() ? 0 : static_cast<int>(_loadedSneakers.size());
}

bool BackpackSneakersData::IsComplete() const {
    return !IsOfAnotherAccount() && _isComplete;
}

BackpackSneakersData::Sneakers BackpackSneakersData::GetLoadedSneakers() const {
    return IsOfAnotherAccount() ? Sneakers() : _loadedSneakers;
}

// Compares without clearing, so the const getters can use it; ForgetOtherAccount does the
// clearing.
bool BackpackSneakersData::IsOfAnotherAccount() const {
    return _account != RestService::AccountChanges();
}

void BackpackSneakersData::ForgetOtherAccount() {
    if (!IsOfAnotherAccount())
        return;
    _account = RestService::AccountChanges();
    _loadedSneakers.clear();
    _currentPage = -1;
    _isComplete = false;
}

engine::Task<bool> BackpackSneakersData::SetPage(int page, engine::CancellationToken token) {
    co_await WaitForToken(token);
    // Must follow the wait, during which the account may change.
    ForgetOtherAccount();
    if (page < 0)
        co_return false;
    const int pageSize = PageSize();
    if (pageSize <= 0)
        throw engine::InvalidOperation("The sneakers' request needs a positive \"pageSize\".");

    // A short page was the last one.
    const auto endsWithFullPage = [&] { return LoadedSneakersCount() % pageSize == 0; };
    const auto fullPages = [&] { return LoadedSneakersCount() / pageSize; };
    // With pages of 20 and 45 sneakers loaded there are 2 full pages and a short one: page 2 can
    // be shown, page 3 does not exist.
    if (!endsWithFullPage() && fullPages() < page)
        co_return false;

    int countBefore = LoadedSneakersCount();
    uint64_t account = _account;
    while (fullPages() <= page && endsWithFullPage()) {
        const bool brought = co_await LoadMore(pageSize, token);
        // LoadMore has emptied the list for the new account, so the count to compare with restarts
        // at 0 and loading begins again from the first page.
        if (account != _account) {
            account = _account;
            countBefore = 0;
            continue;
        }
        if (brought)
            continue;
        // Nothing was added since the start, so the call fails and the current page stays as it
        // was.
        if (LoadedSneakersCount() == countBefore)
            co_return false;
        break;
    }
    _currentPage = page;
    if (_logSneakers)
        LogSneakers();
    co_return true;
}

engine::Task<bool> BackpackSneakersData::LoadMore(int pageSize, engine::CancellationToken token) {
    // The parameters outlive a request, so an old cursor must be removed or an empty list would
    // not start from the beginning.
    if (_loadedSneakers.empty())
        WebRequest().Parameters().Remove(AfterIdKey);
    else
        WebRequest().Parameters().Set(AfterIdKey, _loadedSneakers.back()->Id);

    _isComplete = false;
    // Taken before the request is sent, to tell whether the answer still belongs to the same
    // account.
    const uint64_t account = _account;
    const std::shared_ptr<Sneakers> more = co_await Send<Sneakers>(token);
    if (account != RestService::AccountChanges()) {
        // The page is the other player's: the new one's list starts empty.
        ForgetOtherAccount();
        co_return false;
    }
    token.ThrowIfCanceled();
    if (!more)
        co_return false;
    // Checked before the insert, so a bad answer leaves the list unchanged and later code can use
    // its entries without null checks.
    if (std::ranges::count(*more, nullptr) > 0)
        throw engine::JsonError("a sneaker is null");
    _loadedSneakers.insert(_loadedSneakers.end(), more->begin(), more->end());
    // With pages of 20, a total of 45 is complete at once; a total of 40 is known to be complete
    // only after a further, empty answer.
    _isComplete = more->empty() || LoadedSneakersCount() % pageSize != 0;
    co_return !more->empty();
}

BackpackSneakersData::Sneakers BackpackSneakersData::GetCurrentPageSneakers() const {
    // `size` is 64 bits wide, so the product cannot overflow an int. It is negative while no page
    // is set.
    const int64_t count = LoadedSneakersCount(), size = PageSize(), first = _currentPage * size;
    if (count < 2 || size <= 0 || first < 0 || first >= count)
        return {};
    const auto at = [this](int64_t index) { return _loadedSneakers.begin() + static_cast<ptrdiff_t>(index); };
    // Cuts a short last page: with 45 loaded and pages of 20, page 2 runs from 40 to min(60, 45) =
    // 45.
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
