#pragma once

#include "engine/async/task.h"
#include "engine/render/sprite.h"

// The room styles of the authored catalogue. Their pictures are null until `PrepareStyle` has loaded them.
namespace velmora {

class IInventoryStyle : public virtual engine::Object {
public:
    /// Answers whether all pictures are there.
    virtual engine::Task<bool> PrepareStyle() = 0;
};

class IInventoryFloorStyle : public IInventoryStyle {
public:
    virtual engine::TexturePtr FloorTexture2D() const = 0;
};

class IInventoryWallStyle : public IInventoryStyle {
public:
    virtual engine::TexturePtr WallTexture() const = 0;
    virtual engine::SpritePtr RightSideWallSprite() const = 0;
    virtual engine::SpritePtr RightSideFloorSprite() const = 0;
    virtual engine::SpritePtr LeftSideWallSprite() const = 0;
    virtual engine::SpritePtr LeftSideFloorSprite() const = 0;
};

class IInventoryBackgroundStyle : public IInventoryStyle {
public:
    virtual engine::SpritePtr BackgroundSprite() const = 0;
};

} // namespace velmora
