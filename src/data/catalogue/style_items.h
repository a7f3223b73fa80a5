/*
 * Defines floor, wall and background styles, each in a plain and a default form. A plain style
 * keeps pictures that are loaded by `PrepareStyle` or set from outside. A default style replaces
 * the getter behind which they are read, so the same `PrepareStyle` runs against the authored
 * pictures instead.
 */
#pragma once

#include "data/catalogue/storage_backpack_item.h"
#include "model/inventory_styles.h"

// The inventory catalogue's styles. A default style shows only the pictures that it is authored with.
namespace velmora {

class StorageInventoryRoomStyle : public StorageEntryOf<StorageRoomStyleTemplate, StorageRoomStyleTemplateVariant>,
                                  public IInventoryFloorStyle {
public:
    engine::Task<> Init() final;
    engine::Task<bool> PrepareStyle() final;

    // Left open to overriding, unlike `Init` and `PrepareStyle`, because the default floor answers
    // its authored texture here.
    engine::TexturePtr FloorTexture2D() const override { return _floorTexture; }
    // A texture set here before `PrepareStyle` spares a plain style the load.
    void SetFloorTexture2D(engine::TexturePtr texture) { _floorTexture = std::move(texture); }

private:
    engine::TexturePtr _floorTexture;
};

// The five pictures of a wall, grouped so that a subclass can swap them all by overriding one
// method.
struct WallStylePictures {
    engine::TexturePtr Wall;
    engine::SpritePtr RightSideWall, RightSideFloor, LeftSideWall, LeftSideFloor;
};

class StorageInventoryWallStyle : public StorageEntryOf<StorageWallStyleTemplate, StorageWallStyleTemplateVariant>,
                                  public IInventoryWallStyle {
public:
    engine::Task<> Init() final;
    /// Stops at the first picture that it cannot get.
    engine::Task<bool> PrepareStyle() final;

    // The five getters are final and read through `Pictures`, the one place where loaded and
    // authored pictures part ways.
    engine::TexturePtr WallTexture() const final { return Pictures().Wall; }
    engine::SpritePtr RightSideWallSprite() const final { return Pictures().RightSideWall; }
    engine::SpritePtr RightSideFloorSprite() const final { return Pictures().RightSideFloor; }
    engine::SpritePtr LeftSideWallSprite() const final { return Pictures().LeftSideWall; }
    engine::SpritePtr LeftSideFloorSprite() const final { return Pictures().LeftSideFloor; }
    // Replaces all five at once: a field left null in `pictures` discards what was loaded, and the
    // next `PrepareStyle` fetches it again.
    void SetPictures(WallStylePictures pictures) { _loaded = std::move(pictures); }

private:
    // Returns a reference to a member, so `PrepareStyle` sees a picture as soon as it is stored in
    // `_loaded`.
    virtual const WallStylePictures& Pictures() const { return _loaded; }

    WallStylePictures _loaded;
};

class StorageInventoryBackgroundStyle
    : public StorageEntryOf<StorageBackgroundStyleTemplate, StorageBackgroundStyleTemplateVariant>,
      public IInventoryBackgroundStyle {
public:
    engine::Task<> Init() final;
    engine::Task<bool> PrepareStyle() final;

    // Null until a sprite is loaded or set; `PrepareStyle` uses this getter both to decide on a
    // load and to judge the result.
    engine::SpritePtr BackgroundSprite() const override { return _sprite; }
    void SetBackgroundSprite(engine::SpritePtr sprite) { _sprite = std::move(sprite); }

private:
    engine::SpritePtr _sprite;
};

class StorageInventoryFloorStyleDefault final : public StorageInventoryRoomStyle {
public:
    // Hides the base's texture: with no authored one this stays null, whatever `SetFloorTexture2D`
    // was given, and `PrepareStyle` answers false.
    engine::TexturePtr FloorTexture2D() const override { return _floorSprite; }

    void Describe(engine::Fields& f);

private:
    engine::TexturePtr _floorSprite;
};

class StorageInventoryWallStyleDefault final : public StorageInventoryWallStyle {
public:
    void Describe(engine::Fields& f);

private:
    // Turns all five getters to the authored set, so `SetPictures` has no visible effect on a
    // default wall.
    const WallStylePictures& Pictures() const override { return _authored; }

    WallStylePictures _authored;
};

class StorageInventoryBackgroundStyleDefault final : public StorageInventoryBackgroundStyle {
public:
    // The authored sprite takes the place of the base's `_sprite`, as with the default floor.
    engine::SpritePtr BackgroundSprite() const override { return _backgroundSprite; }

    void Describe(engine::Fields& f);

private:
    engine::SpritePtr _backgroundSprite;
};

} // namespace velmora
