/*
 * Opens a popup window for an item id, fetches the item once the window reports itself opened,
 * then shows either the item or a retry button. `_showing` ties these steps together: opening,
 * each fetch and closing raise it, so a coroutine that wakes with an older number knows that it
 * has been overtaken. `_itemId` and `_item` outlive a close, and `Reopen` works from them.
 */
#include "visit/sneaker_card.h"

#include "analytics/flutter_events_service.h"
#include "core/settings/settings_service.h"
#include "screens/backpack/item_info_window.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

SneakerCard::SneakerCard(IGalleryItemInfoWindowController& window, IFlutterEventsService& analytics,
                         const ISettingsService& settings, engine::Ref<IUILayoutActor> layout,
                         engine::CancellationToken token, VisitToken visitToken, Fetch fetch)
    : _window(window), _analytics(analytics), _settings(settings), _layout(std::move(layout)), _token(std::move(token)),
      _visitToken(std::move(visitToken)), _fetch(std::move(fetch)) {
    _window.CloseClickedEvent.Add(this, &SneakerCard::Forget);
    _window.Closing.Add(this, &SneakerCard::OnGalleryItemClosing);
}

void SneakerCard::Open(std::string itemId) {
    ++_showing;
    _visit = _visitToken();
    _itemId = std::move(itemId);
    _window.TryAgainEvent.RemoveAll(this);
    // Two calls before the window has opened leave one subscription, and `ShowItem` then reads the
    // newer `_itemId`.
    _window.Opened.AddUnique(this, &SneakerCard::ShowItem);
    _window.OpenPopUpAsync(None::Value, _layout->ForegroundLayer(), _visit).Forget();
}

engine::Task<> SneakerCard::Close() {
    OnGalleryItemClosing();
    return _window.ClosePopUpAsync(_token);
}

void SneakerCard::Forget() {
    _item = nullptr;
    CancelFetch();
}

void SneakerCard::Reopen() {
    if (_visit.IsCanceled())
        Forget();
    if (_item)
        Open(_itemId);
}

engine::Task<> SneakerCard::ShowItem() {
    const unsigned showing = ++_showing;
    _window.Opened.RemoveAll(this);
    _window.ShowItemLoader(_settings.CommonAnimation().FadedSpiner.SpinerLoopDuration);
    CancelFetch();
    _fetching = engine::CancellationSource::Linked({_visit});
    const std::shared_ptr<IBackpackItem> item = co_await _fetch(_itemId, _fetching.Token());
    // Opening makes `_showing` 1 and this fetch takes 2; a close makes it 3, so the late answer
    // ends here without touching the window or `_item`.
    if (showing != _showing || _visit.IsCanceled())
        co_return;

    _item = item;
    _window.HideItemLoader();
    if (_item) {
        _analytics.CustomizeGalleryItemStatPopupOpened(*_item);
        _window.SetItemInfo(_item);
    } else {
        _window.ShowTryAgain();
        _window.TryAgainEvent.AddUnique(this, &SneakerCard::OnTryAgainGetItem);
    }
}

engine::Task<> SneakerCard::OnTryAgainGetItem() {
    _window.HideTryAgain();
    _window.TryAgainEvent.RemoveAll(this);
    return ShowItem();
}

void SneakerCard::OnGalleryItemClosing() {
    ++_showing;
    _window.Opened.RemoveAll(this);
    _window.TryAgainEvent.RemoveAll(this);
    CancelFetch();
}

void SneakerCard::CancelFetch() {
    // The member is replaced before the cancel runs, so code woken by the cancellation already
    // finds the new source.
    std::exchange(_fetching, {}).Cancel();
}

} // namespace velmora
