#pragma once

#include "engine/render/sprite.h"
#include "model/gallery_item.h"

namespace velmora {

/// A recess of the wall's full height that can be stretched sideways.
class IGalleryNicheActor : public virtual IGalleryItem, public virtual IDisposable {
public:
    virtual float Width() const = 0;
    virtual void SetupSpriteLeft(engine::SpritePtr sprite) = 0;
    virtual void SetupSpriteRight(engine::SpritePtr sprite) = 0;
    virtual void SetupSpritePlinthLeft(engine::SpritePtr sprite) = 0;
    virtual void SetupSpritePlinthCenter(engine::SpritePtr sprite) = 0;
    virtual void SetupSpritePlinthRight(engine::SpritePtr sprite) = 0;
    virtual void InitSize() = 0;
    virtual void Resize(float width) = 0;
};

class IGalleryGraffitiActor : public virtual IGalleryItem {
public:
    virtual void SetupRendererScale() = 0;
};

class IGalleryWindow : public virtual IGalleryItem {
public:
    /// The sprite is opaque where the wall has its hole.
    virtual void SetupMaskSprite(engine::SpritePtr sprite) = 0;
};

class IGalleryAvatar : public virtual IGalleryItem {
public:
    virtual void SetupCollider(float minSize) = 0;
};

using GalleryNicheList = std::vector<engine::Ref<IGalleryNicheActor>>;
using GalleryGraffitiList = std::vector<engine::Ref<IGalleryGraffitiActor>>;

} // namespace velmora
