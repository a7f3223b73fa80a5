#pragma once

#include "engine/render/sprite_renderer.h"

namespace velmora {

/// The walls and the floor.
///
/// Authored: "_wall", "_wallUp" (flipped in y) and "_floor", all tiled; "_leftSide" and "_rightSide", which reach
/// outward from the room's ends; "_leftSideFloor" and "_rightSideFloor" as their children.
class GalleryRoomSection final : public engine::Component {
public:
    void Init() {}
    void Setup(float worldWidth);
    /// The picture's height spans the wall's. The colour tints the side walls.
    void SetupWallStyle(engine::TexturePtr texture, engine::Color color);
    void SetupFloorStyle(engine::TexturePtr texture);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::SpriteRenderer> _wall, _floor, _wallUp, _leftSide, _leftSideFloor, _rightSide, _rightSideFloor;
    float _wallWidth = 0;
};

/// An authored look of the floor.
struct FloorStyleTemplate {
    engine::MaterialPtr FloorMaterial;
    engine::Color FloorColor;
    engine::SpritePtr Sprite;

    void Describe(engine::Fields& f) { f("_floorMaterial", FloorMaterial)("FloorColor", FloorColor)("Sprite", Sprite); }
};

} // namespace velmora
