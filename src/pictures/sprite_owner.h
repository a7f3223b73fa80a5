#pragma once

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace velmora {

class ISpriteOwner {
public:
    virtual ~ISpriteOwner() = default;

    virtual engine::SpritePtr Sprite() const = 0;
    virtual void SetSprite(engine::SpritePtr sprite) = 0;
};

/// A UI image or a sprite renderer as a place for a sprite. Once that is destroyed it reads null and ignores writes.
class SpriteOwner final : public ISpriteOwner {
public:
    explicit SpriteOwner(engine::Ref<engine::Image> image) : _image(std::move(image)) {}
    explicit SpriteOwner(engine::Ref<engine::SpriteRenderer> renderer) : _spriteRenderer(std::move(renderer)) {}

    engine::SpritePtr Sprite() const override {
        return _image ? _image->Sprite() : _spriteRenderer ? _spriteRenderer->Sprite() : nullptr;
    }
    void SetSprite(engine::SpritePtr sprite) override {
        if (_image)
            _image->SetSprite(std::move(sprite));
        else if (_spriteRenderer)
            _spriteRenderer->SetSprite(std::move(sprite));
    }

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace velmora
