/*
 * Connects the pooled info card to its callers. Each operation is passed to the view only while
 * the card is open, and otherwise dropped without being remembered. Opening subscribes to the
 * view's two events and closing unsubscribes, so a view waiting in the pool does not call back
 * into this controller.
 */
#include "screens/backpack/item_info_card_controller.h"

#include "core/settings/settings_service.h"
#include "ui/popups/scale_effects.h"

namespace velmora {

GalleryItemInfoCardWindowController::GalleryItemInfoCardWindowController(
    IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
    IBackpackWindowActorsFactory& backpackWindowActorsFactory, IBackpackStorage& backpackStorage)
    : PooledPopUpController(instantiateActorCommand), _backpackWindowActorsFactory(backpackWindowActorsFactory),
      _backpackStorage(backpackStorage) {
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>(settingsService.CommonAnimation().PopupDuration));
    SetCardRole(CardRole::Window);
}

void GalleryItemInfoCardWindowController::SetItemInfo(BackpackItemPtr data) {
    // The picture loads under the controller's dispose token, not under the token of one opening,
    // so closing the card does not cancel it through this token.
    if (IsOpen())
        _view->SetData(std::move(data), _backpackWindowActorsFactory, _backpackStorage, DisposeToken());
}

void GalleryItemInfoCardWindowController::ShowItemLoader(float spinnerSpeed) {
    if (IsOpen())
        _view->ShowItemLoader(spinnerSpeed);
}

void GalleryItemInfoCardWindowController::HideItemLoader() {
    if (IsOpen())
        _view->HideItemLoader();
}

void GalleryItemInfoCardWindowController::ShowTryAgain() {
    if (IsOpen())
        _view->ShowTryAgain();
}

void GalleryItemInfoCardWindowController::HideTryAgain() {
    if (IsOpen())
        _view->HideTryAgain();
}

engine::Task<> GalleryItemInfoCardWindowController::OnOpeningAsync(ViewRef view, None data,
                                                                   engine::CancellationToken token) {
    // AddUnique keeps a single subscription if the view is opened again while still subscribed; a
    // plain second one would raise the outer events twice per click.
    view->CloseClick.AddUnique(this, &GalleryItemInfoCardWindowController::OnClose);
    view->TryAgainEvent.AddUnique(this, &GalleryItemInfoCardWindowController::OnTryAgain);
    return PooledPopUpController::OnOpeningAsync(view, data, std::move(token));
}

engine::Task<> GalleryItemInfoCardWindowController::OnClosingAsync(ViewRef view, None data,
                                                                   engine::CancellationToken token) {
    // Removed before the base class starts closing, so clicks made while the card shrinks away are
    // ignored.
    view->CloseClick.RemoveAll(this);
    view->TryAgainEvent.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, data, std::move(token));
}

void GalleryItemInfoCardWindowController::OnClose() {
    CloseClickedEvent.Raise();
    // Nobody awaits the closing here; the click handler returns while it is still under way.
    ClosePopUpAsync(DisposeToken()).Forget();
}

} // namespace velmora
