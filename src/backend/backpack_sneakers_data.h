#pragma once

#include "backend/token_required_data.h"
#include "model/wire/sneaker_dto.h"

#include <memory>
#include <vector>

namespace velmora {

/// The player's sneakers, loaded page by page into one growing list: the asset "config/data/backpack_sneakers".
class BackpackSneakersData final : public TokenRequiredData {
public:
    using Sneakers = std::vector<std::shared_ptr<UserSneakerDto>>;

    static constexpr const char* PageSizeKey = "pageSize";
    static constexpr const char* AfterIdKey = "afterId";

    /// The request's parameter; 0 when it is no number.
    int PageSize() const;
    /// Counted from 0, and -1 at first.
    int CurrentPage() const { return _currentPage; }
    int LoadedSneakersCount() const { return static_cast<int>(_loadedSneakers.size()); }
    /// The backend has shown that it has no more.
    bool IsComplete() const { return _isComplete; }

    /// Loads what is missing up to that page and makes it current; false when there is no such page. A failed request
    /// fails the task and leaves the current page. Calls must not overlap.
    engine::Task<bool> SetPage(int page);
    engine::Task<bool> NextPage() { return SetPage(_currentPage + 1); }
    engine::Task<bool> PreviousPage() { return SetPage(_currentPage - 1); }

    Sneakers GetLoadedSneakers() const { return _loadedSneakers; }
    /// Empty while fewer than two sneakers are loaded.
    Sneakers GetCurrentPageSneakers() const;
    void LogSneakers() const;

    void Describe(engine::Fields& f);

private:
    /// Answers whether it brought any.
    engine::Task<bool> LoadMore(int pageSize);

    bool _logSneakers = false;
    Sneakers _loadedSneakers;
    int _currentPage = -1;
    bool _isComplete = false;
};

} // namespace velmora
