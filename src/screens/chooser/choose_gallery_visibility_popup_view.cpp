/*
 * Turns the scroll position of a vertical list of visibility options into the selected value.
 * OnEnable subscribes to the snap's page changes and to the close button, and OnPageChanged then
 * keeps the selection current for whoever reads it.
 */
#include "screens/chooser/choose_gallery_visibility_popup_view.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"

namespace velmora {

VELMORA_COMPONENT(ChooseGalleryVisibilityPopupView);

void ChooseGalleryVisibilityPopupView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_buttonIcon", _buttonIcon)("_close", _close)("_closeButton", _closeButton)("_save", _save);
    f("_scrollRect", _scrollRect)("_verticalScrollSnap", _verticalScrollSnap);
}

void ChooseGalleryVisibilityPopupView::SetSaveButton(bool cancel) {
    _buttonIcon->SetSprite(cancel ? _close : _save);
}

void ChooseGalleryVisibilityPopupView::OnEnable() {
    _verticalScrollSnap->PageChangedEvent.AddUnique(this, &ChooseGalleryVisibilityPopupView::OnPageChanged);
    _closeButton->ClickEvent.Add(this, [this] { CloseButtonClicked.Raise(); });
}

void ChooseGalleryVisibilityPopupView::OnDisable() {
    // The references are tested because the widgets may be gone by the time the view is disabled.
    if (_verticalScrollSnap)
        _verticalScrollSnap->PageChangedEvent.RemoveAll(this);
    if (_closeButton)
        _closeButton->ClickEvent.RemoveAll(this);
}

void ChooseGalleryVisibilityPopupView::OnPageChanged(int page) {
    // Pages count in the opposite direction to Variants: with three variants, page 0 gives index 2
    // and page 2 gives index 0.
    const int index = static_cast<int>(Variants.size()) - 1 - page;
    if (index >= 0 && index < static_cast<int>(Variants.size()) && Variants[index])
        _selected = Variants[index]->Variant();
}

} // namespace velmora
