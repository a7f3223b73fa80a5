/*
 * Turns a sprite, its draw mode and its flips into the rectangle that the stage culls by and the
 * calls that draw it. Both mirror the same unflipped rectangle, so they cover the same area.
 * Without a sprite LocalRect is empty and the stage skips the renderer, so Draw can rely on a
 * sprite being there.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace velmora::engine {

VELMORA_COMPONENT(SpriteRenderer);

// A material that others hold too is copied first, so changes to the result do not reach theirs.
Material& SpriteRenderer::Material() {
    if (!_material)
        _material = engine::Material::Load("plain");
    else if (_material.use_count() > 1)
        _material = std::make_shared<engine::Material>(*_material);
    return *_material;
}

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("sprite", _sprite)("color", _color)("drawMode", _drawMode)("size", _size)("flipX", _flipX)("flipY", _flipY);
    f("maskInteraction", _maskInteraction)("material", _material);
}

Rect SpriteRenderer::UnflippedRect() const {
    const Vector2 size = _drawMode == SpriteDrawMode::Simple ? _sprite->Size() : _size;
    // The pivot is a fraction of the size: pivot (0.5, 0) and size (2, 4) give x from -1 to 1 and
    // y from 0 to 4.
    const Vector2 min = -_sprite->Pivot() * size;
    return {min.x, min.y, size.x, size.y};
}

Rect SpriteRenderer::LocalRect() const {
    return _sprite ? Affine{{Mirror().x, 0}, {0, Mirror().y}}(UnflippedRect()) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toPixels, Vector2 eye) const {
    const Affine mirrored{toPixels.AxisX * Mirror().x, toPixels.AxisY * Mirror().y, toPixels.Origin};
    const Rect rect = UnflippedRect();
    const Vector2 tileSize = _sprite->Size(), tileOrigin = -_sprite->Pivot() * tileSize;
    // The eye is passed in tiles: with tiles 2 wide, origin -1 and flipX, an eye at x 3 becomes
    // (-3 + 1) / 2 = -1.
    if (_material)
        list.UseMaterial(_material.get(), {(eye * Mirror() - tileOrigin) / tileSize, tileSize});

    switch (_drawMode) {
    case SpriteDrawMode::Simple: list.AddRect(_sprite->Texture().get(), mirrored, rect, _sprite->Uv(), _color); break;
    case SpriteDrawMode::Sliced: list.AddSliced(*_sprite, mirrored, rect, 1 / _sprite->PixelsPerUnit(), _color); break;
    case SpriteDrawMode::Tiled: list.AddTiled(*_sprite, mirrored, rect, tileOrigin, tileSize, _color); break;
    }
    // Leaves no material set in the list, so this one does not carry over to the next renderer.
    list.UseMaterial(nullptr);
}

Renderer::MaskRole SpriteRenderer::Role() const {
    switch (_maskInteraction) {
    case engine::MaskInteraction::VisibleInsideMask: return MaskRole::InsideMasks;
    case engine::MaskInteraction::VisibleOutsideMask: return MaskRole::OutsideMasks;
    default: return MaskRole::None;
    }
}

} // namespace velmora::engine
