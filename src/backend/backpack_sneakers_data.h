#pragma once

#include "backend/token_required_data.h"
#include "model/wire/sneaker_dto.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

/// The player's sneakers, loaded page by page into one growing list: the asset "config/data/backpack_sneakers".
///
/// The list is the signed-in player's. Once another one signs in, it is empty and on no page, and a page that was asked
/// for before then is not added to it: a load under way goes on from the first page for the new player.
class BackpackSneakersData final : public TokenRequiredData {
public:
    using Sneakers = std::vector<std::shared_ptr<UserSneakerDto>>;

    static constexpr const char* PageSizeKey = "pageSize";
    static constexpr const char* AfterIdKey = "afterId";

    /// The request's parameter; 0 when it is no number.
    int PageSize() const;
    /// Counted from 0, and -1 at first.
    int CurrentPage() const;
    int LoadedSneakersCount() const;
    /// The backend has shown that it has no more.
    bool IsComplete() const;

    /// Loads what is missing up to that page and makes it current; false when there is no such page. A failed request
    /// fails the task and leaves the current page, and so does `token` once it is cancelled: then no further page is
    /// asked for, and an answer still on its way is not added. Calls must not overlap.
    engine::Task<bool> SetPage(int page, engine::CancellationToken token = {});
    engine::Task<bool> NextPage() { return SetPage(CurrentPage() + 1); }
    engine::Task<bool> PreviousPage() { return SetPage(CurrentPage() - 1); }

    Sneakers GetLoadedSneakers() const;
    /// Empty while fewer than two sneakers are loaded.
    Sneakers GetCurrentPageSneakers() const;
    void LogSneakers() const;

    void Describe(engine::Fields& f);

private:
    /// Answers whether it brought any.
    engine::Task<bool> LoadMore(int pageSize, engine::CancellationToken token);
    /// Another player has signed in since the list was begun.
    bool IsOfAnotherAccount() const;
    /// Then starts a new list.
    void ForgetOtherAccount();

    bool _logSneakers = false;
    Sneakers _loadedSneakers;
    int _currentPage = -1;
    bool _isComplete = false;
    /// The count of account changes (`RestService::AccountChanges`) that the list is of.
    uint64_t _account = 0;
};

} // namespace velmora
