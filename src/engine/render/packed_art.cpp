/*
 * Loads a picture and its optional settings file under one key, checks the settings against the
 * picture's size, and makes a sprite that covers all of it. Loading a texture takes the same path
 * and hands out the sprite's texture.
 */
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/serial/assets.h"

namespace velmora::engine {
namespace {

struct SpriteSettings {
    Vector2 Pivot{0.5f};
    Vector4 Border{};
    float PixelsPerUnit = Sprite::DefaultPixelsPerUnit;

    void Describe(Fields& f) { f("pivot", Pivot)("border", Border)("pixelsPerUnit", PixelsPerUnit); }
};

/// The one cache entry behind both the texture and the sprite of a key.
struct PackedArt {
    SpritePtr Whole;

    static std::shared_ptr<PackedArt> Load(const std::string& key) {
        TexturePtr texture = Texture::CreateDeferred(AssetFile(key + ".png"), key);
        // The settings file may be absent: the pivot is then the centre, the border zero and the
        // scale the default.
        const auto settings = FindAssetFile(key + ".json")
                                  ? FromJson<SpriteSettings>(AuthoredDocument(key), JsonForm::Authored)
                                  : SpriteSettings{};
        const Vector2 size = texture->Size();
        const SpriteBorder border{settings.Border.x, settings.Border.y, settings.Border.z, settings.Border.w};
        // Opposite borders may meet but not overlap: on a picture 64 wide, 32 and 32 pass, while
        // 40 and 30 make 70 and throw.
        if (glm::any(glm::lessThan(settings.Border, Vector4(0))) || border.Left + border.Right > size.x ||
            border.Bottom + border.Top > size.y)
            throw JsonError("the border does not fit the picture");
        if (settings.PixelsPerUnit <= 0)
            throw JsonError("pixelsPerUnit must be positive");
        return std::make_shared<PackedArt>(PackedArt{Sprite::Create(std::move(texture), Rect{0, 0, size.x, size.y},
                                                                    settings.Pivot, settings.PixelsPerUnit, border)});
    }
};

} // namespace

SpritePtr Sprite::Load(std::string_view key) {
    return LoadAsset<PackedArt>(std::string(key))->Whole;
}

// Settings that do not fit make this throw as well, even if the caller wants only the texture.
TexturePtr Texture::Load(std::string_view key) {
    return Sprite::Load(key)->Texture();
}

} // namespace velmora::engine
