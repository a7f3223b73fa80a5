/*
 * Shows the avatar's picture at a given height and keeps its collider, bounds and position in
 * step. SetupPosition refits the collider, and CheckPosition relies on that collider and on the
 * width set beforehand.
 */
#include "room/items/avatar.h"

namespace velmora {

VELMORA_COMPONENT(GalleryAvatarActor);

void GalleryAvatarActor::SetupSprite(engine::SpritePtr sprite, float height) {
    _isHidden = !sprite;
    _spriteRenderer->Owner().SetActive(!_isHidden);
    SetActive(!_isHidden);
    if (_isHidden)
        return;
    _spriteRenderer->SetSprite(sprite);
    // World units per pixel: height 2 for a sprite of 200 pixels gives 0.01.
    ScalePicture(height / sprite->Rect().Height);
    SetupCollider(0);
    CheckPosition();
}

void GalleryAvatarActor::SetupCollider(float minSize) {
    if (_isHidden)
        SetActive(minSize > 0);
    const engine::Bounds picture = _spriteRenderer->Bounds();
    // The picture's box is in world space, so the avatar's x is taken off to get a local centre.
    const engine::Vector3 center = picture.Center - engine::Vector3(Position().x, 0, 0);
    engine::Vector3 size = picture.Size();
    size.x = std::max(size.x, minSize);
    SetupColliderBound(center, size);
    _bounds.assign(1, std::make_shared<Bound2>(center, size));
    RecalculateWorldBounds();
}

void GalleryAvatarActor::SetupPosition(float positionX) {
    Transform().SetPosition({positionX, 0, 0});
    SetupCollider(0);
}

void GalleryAvatarActor::CheckPosition() {
    // With a width of 20, a box 2 wide that reaches 21 sends the avatar to 18.
    if (const engine::Bounds box = ColliderBound(); box.Max().x > _galleryWidth)
        SetupPosition(_galleryWidth - box.Size().x);
}

} // namespace velmora
