#pragma once

#include "engine/base/math.h"
#include "screens/chooser/choose_gallery_window.h"

namespace velmora {

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The part of a `width` x `height` picture that a frame of `aspect` (width over height) shows when it centres on the
/// avatar, who stands at `avatarPivot` of the width. The crop takes the full height and is moved, not cut, to stay
/// inside the picture; only a frame wider than the whole picture gets all of it, narrower than the frame's shape.
engine::Rect SnapshotCrop(float aspect, int width, int height, float avatarPivot);

class ChooseGalleryWindowWindowTileActor final : public BaseUIActor, public IChooseGalleryWindowTileActor {
public:
    const std::string& Id() const override;
    const std::string& Name() const override;
    void SetName(std::string name) override;
    GalleryVisibilityType VisibilityType() const override { return _visibilityType; }
    void SetVisibilityType(GalleryVisibilityType type) override { _visibilityType = type; }
    const GalleryDataPtr& Data() const override { return _data; }
    void SetData(GalleryDataPtr data) override;
    void SetupSnapshot(engine::TexturePtr texture) override;
    void SetInteractable(bool active) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingsClicked();

    engine::Ref<engine::Image> _background, _preview;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Button> _settings, _tileButton;

    GalleryDataPtr _data;
    GalleryVisibilityType _visibilityType = GalleryVisibilityType::OnlyMe;
};

} // namespace velmora
