/*
 * Moves gallery buttons on and off the screen by sliding the anchors of their parent between two
 * rectangles of equal size. The showed rectangle is read once at creation; the hidden one is set
 * by the variants through SetHiddenCorner, which has to run before a hide or the target is still
 * all zero.
 */
#include "screens/hud/slide_buttons.h"

#include "screens/hud/anchor_slide.h"
#include "ui/screen/screen_service.h"

namespace velmora {

VELMORA_COMPONENT(GalleryBaseButtonActor);
VELMORA_COMPONENT(GalleryBottomButtonActor);
VELMORA_COMPONENT(GalleryLeftButtonActor);
VELMORA_COMPONENT(GalleryRightButtonActor);
VELMORA_COMPONENT(GalleryTopButtonActor);
VELMORA_COMPONENT(GalleryOrientationButtonActor);

void GalleryBaseButtonActor::OnCreate() {
    ButtonActor::OnCreate();
    _holder = Transform().Parent()->Owner().RectTransform();
    _defaultShowedAnchorMin = _holder->AnchorMin();
    _defaultShowedAnchorMax = _holder->AnchorMax();
}

engine::Sequence GalleryBaseButtonActor::ShowSequence(float duration, const IScreenService&) {
    return AnchorSlide(*_holder, _defaultShowedAnchorMin, _defaultShowedAnchorMax, duration);
}

engine::Sequence GalleryBaseButtonActor::HideSequence(float duration, const IScreenService&) {
    return AnchorSlide(*_holder, _defaultHiddenAnchorMin, _defaultHiddenAnchorMax, duration);
}

void GalleryBaseButtonActor::SetHiddenCorner(engine::Vector2 anchorMin) {
    _defaultHiddenAnchorMin = anchorMin;
    _defaultHiddenAnchorMax = anchorMin + ShowedSize();
}

void GalleryBottomButtonActor::CalculateHidden(const IScreenService& screenService) {
    // The holder's top edge lands on the returned height: for a height of 0 and a holder 0.2 tall,
    // the corner is at -0.2.
    SetHiddenCorner({_defaultShowedAnchorMin.x, screenService.BottomSafeAreaAnchorHeight() - ShowedSize().y});
}

void GalleryLeftButtonActor::CalculateHidden(const IScreenService& screenService) {
    SetHiddenCorner({screenService.LeftSafeAreaAnchorWidth() - ShowedSize().x, _defaultShowedAnchorMin.y});
}

void GalleryRightButtonActor::CalculateHidden(const IScreenService& screenService) {
    // No size is subtracted, as the corner is already the holder's left edge: a width of 0.05 puts
    // it at 1.05.
    SetHiddenCorner({1 + screenService.RightSafeAreaAnchorWidth(), _defaultShowedAnchorMin.y});
}

void GalleryTopButtonActor::CalculateHidden(const IScreenService& screenService) {
    SetHiddenCorner({_defaultShowedAnchorMin.x, 1 + screenService.TopSafeAreaAnchorHeight()});
}

void GalleryOrientationButtonActor::OnCreate() {
    GalleryBaseButtonActor::OnCreate();
    // Needs the showed anchors that the base has just saved. A showed x of 0.7 hides at 0.95.
    SetHiddenCorner(_defaultShowedAnchorMin + engine::Vector2(0.25f, 0));
}

} // namespace velmora
