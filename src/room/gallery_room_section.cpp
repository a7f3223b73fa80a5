/*
 * Lays out the room's walls, side walls and floor for a given width, and dresses them in textures.
 * Setup keeps the width, and a new wall style uses it to lay everything out again. The floor's top
 * edge and the wall's bottom edge meet at y = 0.
 */
#include "room/gallery_room_section.h"

#include "engine/scene/transform.h"
#include "model/gallery_utility.h"

namespace velmora {

using engine::Vector2;

VELMORA_COMPONENT(GalleryRoomSection);

namespace {

void Lay(engine::SpriteRenderer& renderer, Vector2 position, Vector2 size) {
    renderer.Transform().SetLocalPosition({position, 0});
    renderer.SetSize(size);
}

float Aspect(const engine::SpriteRenderer& renderer) {
    return renderer.Sprite()->Rect().Width / renderer.Sprite()->Rect().Height;
}

// Makes the texture's full height span worldHeight: 512 pixels over 4 units give 128 pixels per
// unit. Repeat lets the picture run on across a wider renderer.
engine::SpritePtr Tile(const engine::TexturePtr& texture, Vector2 pivot, float worldHeight) {
    texture->SetWrap(engine::TextureWrap::Repeat);
    return engine::Sprite::Create(texture, pivot, static_cast<float>(texture->Height()) / worldHeight);
}

} // namespace

void GalleryRoomSection::Setup(float worldWidth) {
    _wallWidth = worldWidth;
    Transform().SetLocalPosition({});

    const float left = -GalleryUtility::WallAdditionWidth(), width = worldWidth + GalleryUtility::WorldWidthAdditions();
    const float height = GalleryUtility::WallWorldHeight();
    Lay(*_wall, {left, 0}, {width, height});
    // This one is flipped in y about its bottom pivot, so from twice the wall height it hangs down
    // to the top of the lower wall.
    Lay(*_wallUp, {left, 2 * height}, {width, height});
    Lay(*_floor, {left, 0}, {width, GalleryUtility::FloorWorldHeight()});

    // The width follows from one wall height, though the side is laid two high: height 4 and
    // aspect 0.5 give a side of 2 by 8.
    const float sideWidth = height * Aspect(*_leftSide);
    Lay(*_leftSide, {0, 0}, {sideWidth, 2 * height});
    Lay(*_rightSide, {worldWidth, 0}, {sideWidth, 2 * height});
    // Only the size is set, as the feet move with their sides. Both take the left foot's aspect.
    for (const auto& foot : {_leftSideFloor, _rightSideFloor})
        foot->SetSize({sideWidth, sideWidth / Aspect(*_leftSideFloor)});
}

void GalleryRoomSection::SetupWallStyle(engine::TexturePtr texture, engine::Color color) {
    const engine::SpritePtr sprite = Tile(texture, {0, 0}, GalleryUtility::WallWorldHeight());
    _wall->SetSprite(sprite);
    _wallUp->SetSprite(sprite);
    for (const auto& side : {_leftSide, _leftSideFloor, _rightSide, _rightSideFloor})
        side->SetColor(color);
    Setup(_wallWidth);
}

void GalleryRoomSection::SetupFloorStyle(engine::TexturePtr texture) {
    // The pivot at the top left makes the floor extend downward from its position.
    _floor->SetSprite(Tile(texture, {0, 1}, GalleryUtility::FloorWorldHeight()));
    _floor->Material().SetTexture("_MainTex", texture);
    _floor->Material().SetVector("_FloorTiling", {GalleryUtility::FloorTiling(), 0, 0});
}

void GalleryRoomSection::Describe(engine::Fields& f) {
    f("_wall", _wall)("_floor", _floor)("_wallUp", _wallUp);
    f("_leftSide", _leftSide)("_leftSideFloor", _leftSideFloor);
    f("_rightSide", _rightSide)("_rightSideFloor", _rightSideFloor);
}

} // namespace velmora
