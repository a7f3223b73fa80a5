/*
 * Declares the component for a face of the visibility drum. The popup's controller gives it a
 * value once after creating it, then highlights or dims it as the drum turns.
 */
#pragma once

#include "screens/chooser/choose_gallery_visibility_popup.h"

namespace velmora {

namespace engine {
class Image;
class Text;
} // namespace engine

class ChooseGalleryVisibilityPopupVariantActor final : public BaseUIActor,
                                                       public IChooseGalleryVisibilityPopupVariantActor {
public:
    // Shared by the background's and the title's fade, so that they end together.
    static constexpr float AnimationTime = 0.3f;

    bool Selected() const override { return _selected; }
    GalleryVisibilityType Variant() const override { return _galleryVisibilityType; }
    void SetVariant(GalleryVisibilityType variant) override;
    void Select() override { FadeTo(1, _selectedColor); }
    void Unselect() override { FadeTo(0, _unselectedColor); }

    void Describe(engine::Fields& f) override;

private:
    // Keeps fades from running on after the popup's controller has deactivated and destroyed the
    // face.
    void OnDisable() override { StopFades(); }
    void FadeTo(float backgroundAlpha, engine::Color titleColor);
    void StopFades();

    engine::Ref<engine::Image> _background;
    engine::Color _selectedColor{}, _unselectedColor{};
    engine::Ref<engine::Text> _title;

    GalleryVisibilityType _galleryVisibilityType = GalleryVisibilityType::OnlyMe;
    bool _selected = false;
};

} // namespace velmora
