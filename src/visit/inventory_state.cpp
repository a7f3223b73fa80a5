/*
 * Runs the backpack window for one stay in the state and feeds it tabs, categories and items.
 * Enter subscribes to the editor and the window, then starts OpenInventory, which sleeps until the
 * window closes and hands the picked item to the editor or goes back to the editor state.
 * Meanwhile the window's events start storage reads that pass through Request, which discards an
 * answer once a newer request has cancelled its token. The picked item is kept in a field, since
 * reopening and leaving both depend on whether there was one.
 */
#include "visit/inventory_state.h"

#include "data/backpack/backpack_storage.h"
#include "editor/gallery_editor.h"
#include "engine/async/wait.h"
#include "room/gallery_controller.h"
#include "room/gallery_scene_controller.h"

namespace velmora {

GalleryInventoryState::GalleryInventoryState(StateServices& services, IGallerySceneController& owner,
                                             IGalleryEditorController& galleryEditorController,
                                             IBackpackStorage& backpackStorage, IGalleryController& galleryController)
    : RoomState(services, owner), _galleryEditorController(galleryEditorController), _backpackStorage(backpackStorage),
      _galleryController(galleryController),
      _backpackWindowController(CreateControllerCommand().Execute<IBackpackWindowController>()) {
    RegisterAs<IGalleryInventoryState>();
}

// The filter is taken over only if a concrete item is to be placed, so both fields must be set
// before the state is entered. Clearing the result makes a pick from an earlier stay count for
// nothing.
engine::Task<> GalleryInventoryState::Enter(engine::CancellationToken) {
    _data = {.Filter = ForPlacingConcreteItem ? std::optional(Filter) : std::nullopt};
    _result = nullptr;

    using Self = GalleryInventoryState;
    Listen(_galleryEditorController.SelectPlaceForItemEvent, &Self::OnSelectPlaceForObject);
    Listen(_galleryEditorController.StartItemEditingEvent, &Self::OnStartItemEditing);
    Listen(_galleryEditorController.EndItemEditingEvent, &Self::OnEndItemEditing);
    Listen(_backpackWindowController.Opened, &Self::OnInventoryOpened);
    Listen(_backpackWindowController.SubtypeSelectedEvent, &Self::OnSubtypeSelected);
    Listen(_backpackWindowController.LazyLoadingNeedNewItemsEvent, &Self::OnAddNewItems);
    Listen(_backpackWindowController.Closing, &Self::DropRequests);

    // Not awaited, because OpenInventory lasts until the window closes and would hold up the entry
    // for as long.
    OpenInventory().Forget();
    return {};
}

engine::Task<> GalleryInventoryState::Leave(engine::CancellationToken token) {
    // The flag holds for one stay: the next one shows the backpack unfiltered unless the flag is
    // set again.
    ForPlacingConcreteItem = false;
    DropRequests();
    // Without a choice, the slot that was tapped must not take the next item.
    if (!_result)
        _galleryEditorController.PlaceItemFromBackpack(nullptr);
    // A request of the host ends this state with the window still open.
    if (_backpackWindowController.IsOpen())
        _backpackWindowController.ClosePopUpAsync(std::move(token)).Forget();
    return {};
}

engine::Task<> GalleryInventoryState::OpenInventory() {
    // Taken before the wait, so that it still stands for this stay when the window closes. If the
    // state has been left by then, neither the result nor the current state is touched.
    const engine::CancellationToken stay = StayToken();
    _data.WornSneaker = _galleryController.GetWornSneaker();
    const auto picked = co_await _backpackWindowController.OpenPopUpAsync(_data, LayoutActor().ForegroundLayer(), stay);
    if (stay.IsCanceled())
        co_return;

    _result = picked.value_or(nullptr);
    if (_result) {
        // The editor answers with one of its three events, which ends this state.
        _galleryEditorController.PlaceItemFromBackpack(_result);
    } else if (CanShowPanels()) {
        co_await engine::Yield(engine::Phase::PostLateUpdate, stay);
        ChangeTo<IGalleryEditorState>();
    }
}

// The conditions are read after the yield, so they reflect what happened up to then. A picked item
// blocks the reopening, because the editor is still dealing with it.
engine::Task<> GalleryInventoryState::ReopenInventory() {
    co_await engine::Yield(engine::Phase::PostLateUpdate, StayToken());
    if (CanShowPanels() && !_result && !_backpackWindowController.IsOpen())
        OpenInventory().Forget();
}

template <class Answer>
engine::Task<std::optional<Answer>> GalleryInventoryState::Request(engine::Task<Answer> request,
                                                                   engine::CancellationToken superseded) {
    // Both tokens are held by value across the wait. The caller's source may be replaced
    // meanwhile, but the token still tells whether this particular request was superseded.
    const engine::CancellationToken visit = VisitToken();
    try {
        Answer answer = co_await request;
        if (!superseded.IsCanceled())
            co_return answer;
    } catch (const engine::OperationCanceled&) {
        // At the end of the module or of the visit nobody waits for the answer. A read that a change of account cut
        // short is a failure to the window, which would otherwise wait for it for good, with no way out.
        if (!visit.IsCanceled() && !superseded.IsCanceled())
            _backpackWindowController.ShowLoadingFailure();
    } catch (...) {
        // The failure of a request that a newer one has replaced is nobody's business.
        if (!superseded.IsCanceled()) {
            engine::LogCurrentException();
            _backpackWindowController.ShowLoadingFailure();
        }
    }
    // Reached by a superseded answer as well as by a cancellation or a failure, so callers just
    // stop on an empty result: whatever had to be shown has been shown here.
    co_return std::nullopt;
}

// Each exchange puts a fresh source in place before the old one is cancelled. A request started
// right afterwards thus gets a live token, while those already running find theirs cancelled.
void GalleryInventoryState::DropRequests() {
    std::exchange(_cancellationTokenSourceForSubtypes, {}).Cancel();
    std::exchange(_cancellationTokenSourceForItems, {}).Cancel();
}

engine::Task<> GalleryInventoryState::OnInventoryOpened() {
    DropRequests();
    const auto request =
        _backpackStorage.GetSubTypes(DisposeToken(), _galleryController.GetGalleryItemsForCategories());
    if (auto subtypes = co_await Request(request, _cancellationTokenSourceForSubtypes.Token()))
        _backpackWindowController.AddSubtypes(std::move(*subtypes));
}

engine::Task<> GalleryInventoryState::OnSubtypeSelected(std::string subtypeId) {
    // A new tab makes the items of the old one obsolete too, so both sources are replaced, not
    // just the one used here.
    DropRequests();
    const auto request =
        _backpackStorage.GetCategories(DisposeToken(), _galleryController.GetGalleryItemsForCategories());
    const auto all = co_await Request(request, _cancellationTokenSourceForSubtypes.Token());
    if (!all)
        co_return;
    // The window waits for an answer even if the subtype has gone meanwhile.
    const auto* categories = all->Categories.Find(subtypeId);
    _backpackWindowController.AddNewCategories(categories ? *categories : std::vector<AvatarItemCategoryData>());
}

engine::Task<> GalleryInventoryState::OnAddNewItems(std::string category) {
    // Only the items source is replaced: a read of categories that is still running keeps its
    // right to answer.
    std::exchange(_cancellationTokenSourceForItems, {}).Cancel();
    std::vector<std::string> inUse = _galleryController.GetAllGalleryItemsId();
    // The worn sneaker does not stand in the gallery, so it is added to the ids to leave out. It
    // is the one read when the window was last opened.
    inUse.push_back(_data.WornSneaker);
    const auto request = _backpackStorage.GetItemsByCategory(category, 0, DisposeToken(), std::move(inUse));
    const auto stacks = co_await Request(request, _cancellationTokenSourceForItems.Token());
    if (!stacks)
        co_return;
    _backpackWindowController.AddLazyItems(*stacks, category);

    // Only ids not yet marked as seen are collected: of three items with one seen already, two are
    // reported. This comes after the window has been given the stacks.
    SeenAvatarItems seen;
    for (const BackpackItemData& stack : *stacks)
        for (const BackpackItemPtr& item : stack.Items())
            if (!item->Seen())
                seen.AvatarItemIds.push_back(item->Id());
    _backpackStorage.SeenItems(std::move(seen), DisposeToken()).Forget();
}

std::vector<BackpackItemData>
GalleryInventoryState::FilterByStatusInGallery(const std::vector<BackpackItemData>& stacks) const {
    return StacksWithout(stacks, _galleryController.GetAllGalleryItemsId());
}

} // namespace velmora
