/*
 * Runs the panel that is up while an item is being placed. The controller listens to the view from
 * the start of an open to the start of a close, and passes a cancel on to its own listeners. The
 * message that unblocks the selection of items waits for the slide in.
 */
#include "screens/hud/placing_item_panel.h"

#include "core/messages/message_bus.h"
#include "engine/canvas/button.h"
#include "ui/dialogs/unblock_from_ui_message.h"

namespace velmora {

VELMORA_COMPONENT(GalleryPlacingItemPanelView);

void GalleryPlacingItemPanelView::Describe(engine::Fields& f) {
    RisingPanelView::Describe(f);
    f("_cancelButton", _cancelButton)("_selectAPlaceButton", _selectAPlaceButton);
}

void GalleryPlacingItemPanelView::OnCreate() {
    RisingPanelView::OnCreate();
    _cancelButton->ClickEvent.Add(this, [this] { CancelEvent.Raise(); });
}

engine::Task<> GalleryPlacingItemPanelController::OnOpeningAsync(ViewRef view, None data,
                                                                 engine::CancellationToken token) {
    // The view may come back from the pool, and AddUnique keeps the handler single.
    view->CancelEvent.AddUnique(this, &GalleryPlacingItemPanelController::OnCancel);
    return PooledPopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> GalleryPlacingItemPanelController::OnOpenedAsync(ViewRef view, None data,
                                                                engine::CancellationToken token) {
    co_await view->Show();
    co_await PooledPopUpController::OnOpenedAsync(view, data, token);
    // An open that was canceled during the waits above must not unblock the selection any more.
    if (!token.IsCanceled())
        _messageBus.Post(UnblockFromUiMessage(UnblockFromUiType::ItemSelection));
}

engine::Task<> GalleryPlacingItemPanelController::OnClosingAsync(ViewRef view, None data,
                                                                 engine::CancellationToken token) {
    // Removed before the slide out, so a late click on cancel is no longer passed on.
    view->CancelEvent.RemoveAll(this);
    co_await view->Hide();
    co_await PooledPopUpController::OnClosingAsync(view, data, token);
}

} // namespace velmora
