#pragma once

#include "engine/canvas/fitters.h"
#include "engine/canvas/image.h"
#include "pictures/sprite_sequence.h"
#include "ui/layout/ui_actor.h"

namespace velmora {

class IImageActor : public virtual engine::Object {
public:
    /// That of the object's aspect fitter, which these two need.
    virtual float AspectRatio() const = 0;
    virtual void SetAspectRatio(float ratio) = 0;
    virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual const SpriteSequencePtr& Icon() const = 0;
    /// Null stops the animation and leaves the last sprite showing.
    virtual void SetIcon(SpriteSequencePtr icon) = 0;
    virtual engine::ImageType Type() const = 0;
    /// Tiled also makes the image square.
    virtual void SetType(engine::ImageType type) = 0;
};

/// Shows a sprite sequence on its object's image, and keeps the object's aspect fitter, if there is one, at the
/// picture's shape. Releasing a sequence to the cache remains the business of whoever fetched it.
class ImageActor : public BaseUIActor, public IImageActor {
public:
    float AspectRatio() const override { return _aspectRatioFitter->AspectRatio(); }
    void SetAspectRatio(float ratio) override { _aspectRatioFitter->SetAspectRatio(ratio); }
    engine::Color Color() const override { return _image->Color(); }
    void SetColor(engine::Color color) override { _image->SetColor(color); }
    const SpriteSequencePtr& Icon() const override { return _icon; }
    void SetIcon(SpriteSequencePtr icon) override;
    engine::ImageType Type() const override { return _image->Type(); }
    void SetType(engine::ImageType type) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Image> _image;
    SpriteSequencePtr _icon;
    engine::Ref<engine::AspectFitter> _aspectRatioFitter;
};

} // namespace velmora
