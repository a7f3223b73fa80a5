/*
 * Fills the error window with its texts and passes on its two clicks. A click travels from the
 * button through a relay to the view's event, then to the controller's handler, which raises the
 * controller's event. The relays live as long as the view is enabled, the handlers from opening to
 * closing.
 */
#include "screens/hud/error_window.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(GalleryErrorWindowView);

void GalleryErrorWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_title", _title)("_description", _description)("_tryAgainButtonTitle", _tryAgainButtonTitle);
    f("_tryAgainButton", _tryAgainButton)("_backButton", _backButton);
}

void GalleryErrorWindowView::SetData(const GalleryErrorWindowData& data) {
    _title->SetText(data.Title);
    _description->SetText(data.Description);
    _tryAgainButtonTitle->SetText(data.TryAgainButtonTitle);
}

// Both OnEnable and OnDisable use this list, so whatever is connected is also disconnected.
std::vector<ClickRelay<engine::Button>> GalleryErrorWindowView::ClickRelays() {
    return {{_tryAgainButton, &TryAgainClickEvent}, {_backButton, &BackButtonClickEvent}};
}

void GalleryErrorWindowView::OnEnable() {
    ConnectClickRelays(this, ClickRelays());
}

void GalleryErrorWindowView::OnDisable() {
    DisconnectClickRelays(this, ClickRelays());
}

engine::Task<> GalleryErrorWindowController::OnOpeningAsync(ViewRef view, Data data, engine::CancellationToken token) {
    // The texts are set before the base class opens the window, and before data is moved away in
    // the last line.
    view->SetData(data);
    view->BackButtonClickEvent.AddUnique(this, &GalleryErrorWindowController::OnBack);
    view->TryAgainClickEvent.AddUnique(this, &GalleryErrorWindowController::TryAgain);
    return PooledPopUpController::OnOpeningAsync(view, std::move(data), token);
}

engine::Task<> GalleryErrorWindowController::OnClosingAsync(ViewRef view, Data data, engine::CancellationToken token) {
    // Removed before the base class closes the window, so a click during the closing raises
    // nothing.
    view->BackButtonClickEvent.RemoveAll(this);
    view->TryAgainClickEvent.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, std::move(data), token);
}

} // namespace velmora
