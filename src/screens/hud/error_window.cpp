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

void GalleryErrorWindowView::OnEnable() {
    _tryAgainButton->ClickEvent.Add(this, [this] { TryAgainClickEvent.Raise(); });
    _backButton->ClickEvent.Add(this, [this] { BackButtonClickEvent.Raise(); });
}

void GalleryErrorWindowView::OnDisable() {
    _tryAgainButton->ClickEvent.RemoveAll(this);
    _backButton->ClickEvent.RemoveAll(this);
}

engine::Task<> GalleryErrorWindowController::OnOpeningAsync(ViewRef view, Data data, engine::CancellationToken token) {
    view->SetData(data);
    view->BackButtonClickEvent.AddUnique(this, &GalleryErrorWindowController::OnBack);
    view->TryAgainClickEvent.AddUnique(this, &GalleryErrorWindowController::TryAgain);
    return PooledPopUpController::OnOpeningAsync(view, std::move(data), token);
}

engine::Task<> GalleryErrorWindowController::OnClosingAsync(ViewRef view, Data data, engine::CancellationToken token) {
    view->BackButtonClickEvent.RemoveAll(this);
    view->TryAgainClickEvent.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, std::move(data), token);
}

} // namespace velmora
