/*
 * Scales and turns a wall picture through its renderer's transform and keeps the collider sized to
 * what is drawn. Setup and the relative scale calls go through SetClampedScale, which limits the
 * scale and then refits the collider.
 */
#include "room/items/graffiti.h"

#include "core/extensions.h"
#include "model/gallery_utility.h"

namespace velmora {

VELMORA_COMPONENT(GalleryGraffitiActor);

void GalleryGraffitiActor::SetupProperties(const GalleryItemFactoryConfig&,
                                           const GalleryItemApiDto& galleryItemApiDto) {
    // With half a wall of 5 and a picture 8 high this is 0.625, so a newly created item at scale 1
    // starts at 0.625. A picture 2 high gives 2.5, which the cap of 1 keeps from enlarging a new
    // item.
    const float toHalfWall = GalleryUtility::WallWorldHeightHalf() / _spriteRenderer->Bounds().Size().y;
    float scale = galleryItemApiDto.Scale;
    if (galleryItemApiDto.IsCreated)
        scale *= std::min(toHalfWall, 1.0f);
    else if (scale <= 0)
        scale = toHalfWall;
    SetClampedScale(scale);
    // Turned only after the collider was fitted, so the fit here measures the picture before the
    // record's rotation.
    SetRotation(engine::FromEulerDegrees(galleryItemApiDto.Rotation.value_or(Vector3Dto()).ToVector3()));
}

void GalleryGraffitiActor::SetClampedScale(float scale) {
    SetLossyScale(std::clamp(scale, MinScale, MaxScale));
    SetupRendererScale();
}

void GalleryGraffitiActor::SetupRendererScale() {
    constexpr float Depth = 0.05f;
    _collider->SetSize({engine::Vector2(_spriteRenderer->Bounds().Size()), Depth});
}

void GalleryGraffitiActor::SetLossyScale(engine::Vector3 scale) {
    TransformExtensions::SetLossyScale(_spriteRenderer->Transform(), scale);
}

void GalleryGraffitiActor::Rotate(float angleDelta) {
    engine::Transform& picture = _spriteRenderer->Transform();
    // Normalizing keeps rounding errors from building up over many small turns.
    picture.SetLocalRotation(glm::normalize(picture.LocalRotation() * engine::FromEulerDegrees({0, 0, -angleDelta})));
}

} // namespace velmora
