/*
 * Shows one visibility value as a face whose highlight fades in and out. Select and Unselect both
 * end in FadeTo, which tweens the background's alpha and the title's colour together.
 */
#include "screens/chooser/choose_gallery_visibility_popup_variant.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(ChooseGalleryVisibilityPopupVariantActor);

void ChooseGalleryVisibilityPopupVariantActor::Describe(engine::Fields& f) {
    f("_background", _background)("_selectedColor", _selectedColor)("_title", _title);
    f("_unselectedColor", _unselectedColor);
}

void ChooseGalleryVisibilityPopupVariantActor::SetVariant(GalleryVisibilityType variant) {
    _galleryVisibilityType = variant;
    _title->SetText(engine::EnumName(variant));
}

void ChooseGalleryVisibilityPopupVariantActor::FadeTo(float backgroundAlpha, engine::Color titleColor) {
    // Otherwise an earlier fade could go on driving the same alpha and colour towards its old
    // target.
    StopFades();
    engine::TweenAlpha(*_background, backgroundAlpha, AnimationTime);
    engine::TweenColor(*_title, titleColor, AnimationTime);
}

void ChooseGalleryVisibilityPopupVariantActor::StopFades() {
    // Also reached from OnDisable, when the background or the title may already be gone.
    if (_background)
        engine::KillTweens(*_background);
    if (_title)
        engine::KillTweens(*_title);
}

} // namespace velmora
