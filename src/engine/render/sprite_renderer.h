#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace velmora::engine {

enum class SpriteDrawMode {
    /// At the sprite's own size.
    Simple,
    /// Stretched to `Size`, except for the sprite's border.
    Sliced,
    /// Repeated over `Size`, starting from the pivot.
    Tiled,
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Shows a sprite in the world, with its pivot at the object's position.
///
///     "SpriteRenderer": {"sprite": "art/room/wall", "color": "#FFFFFF", "drawMode": "Tiled", "size": [19, 4.5],
///                        "flipX": false, "flipY": false, "sortingLayer": "Wall", "sortingOrder": 0,
///                        "maskInteraction": "VisibleOutsideMask", "material": "floor"}
class SpriteRenderer final : public Renderer {
public:
    /// Null draws nothing.
    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { ChangeShape(_sprite, std::move(sprite)); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { ChangeLook(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { ChangeShape(_drawMode, mode); }
    /// The area drawn when sliced or tiled, before the object's scale.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { ChangeShape(_size, size); }

    /// Mirrors about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { ChangeShape(_flipX, flip); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { ChangeShape(_flipY, flip); }

    engine::MaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(engine::MaskInteraction interaction) { ChangeLook(_maskInteraction, interaction); }

    /// Its own material, to be changed: a copy of the one it was given, or a plain one.
    engine::Material& Material();
    void SetMaterial(MaterialPtr material) { ChangeLook(_material, std::move(material)); }

    void Describe(Fields& f) override;

private:
    Rect LocalRect() const override;
    void Draw(DrawList& list, const Affine& toPixels, Vector2 eye) const override;
    MaskRole Role() const override;

    Rect UnflippedRect() const;
    Vector2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }

    SpritePtr _sprite;
    engine::Color _color;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
    bool _flipX = false, _flipY = false;
    engine::MaskInteraction _maskInteraction = engine::MaskInteraction::None;
    MaterialPtr _material;
};

} // namespace velmora::engine
