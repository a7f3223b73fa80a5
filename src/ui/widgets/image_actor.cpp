/*
 * Puts the first sprite of a sequence on the image, animates it when there are more frames, and
 * fits the aspect ratio to it.
 */
#include "ui/widgets/image_actor.h"

#include "pictures/sprite_animator.h"

namespace velmora {

VELMORA_COMPONENT(ImageActor);

void ImageActor::OnCreate() {
    BaseUIActor::OnCreate();
    _image = Owner().GetComponent<engine::Image>();
    _aspectRatioFitter = Owner().GetComponent<engine::AspectFitter>();
    // An icon may have been given while the object had never been active.
    if (_icon)
        SetIcon(_icon);
}

void ImageActor::SetIcon(SpriteSequencePtr icon) {
    if (_image && _icon)
        SpriteAnimator::Stop(_image);
    // Kept even while there is no image, so that `OnCreate` can apply it later.
    _icon = std::move(icon);
    if (!_icon)
        return;

    const engine::SpritePtr first = _icon->FirstSprite();
    if (_image) {
        _image->SetSprite(first);
        if (_icon->Frames.size() > 1)
            SpriteAnimator::Play(_icon, _image);
    }
    // A first sprite of 200 by 100 gives a ratio of 2; without a sprite the old ratio stays.
    if (_aspectRatioFitter && first)
        SetAspectRatio(first->Rect().Width / first->Rect().Height);
}

void ImageActor::SetType(engine::ImageType type) {
    if (type == engine::ImageType::Tiled && _aspectRatioFitter)
        SetAspectRatio(1);
    _image->SetType(type);
}

} // namespace velmora
