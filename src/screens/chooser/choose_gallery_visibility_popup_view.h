/*
 * Declares the view of the visibility chooser, which gives its controller the scroll widgets and
 * the last option snapped to. The references are bound through Describe, and the accessors
 * dereference them without a test.
 */
#pragma once

#include "engine/render/sprite.h"
#include "screens/chooser/choose_gallery_visibility_popup.h"

namespace velmora {

namespace engine {
class Button;
class Image;
} // namespace engine

class ChooseGalleryVisibilityPopupView final : public PopupView, public IChooseGalleryVisibilityPopupView {
public:
    engine::ScrollView& ScrollRect() const override { return *_scrollRect; }
    engine::ScrollSnap& VerticalScrollSnap() const override { return *_verticalScrollSnap; }
    GalleryVisibilityType Selected() const override { return _selected; }
    void SetSaveButton(bool cancel) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPageChanged(int page);

    engine::Ref<engine::Image> _buttonIcon;
    engine::SpritePtr _close, _save;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::ScrollSnap> _verticalScrollSnap;

    // Holds until the first page change that lands on a valid variant; a page outside the range
    // leaves the old value.
    GalleryVisibilityType _selected = GalleryVisibilityType::OnlyMe;
};

} // namespace velmora
