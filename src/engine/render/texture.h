#pragma once

#include "engine/base/math.h"
#include "engine/image/picture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFormat {
    Rgba,
    /// One byte a pixel, drawn as white with that alpha: for glyphs.
    Alpha,
};

enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. Its pixels stay in main memory, where they can be read and from where a lost surface
/// is restored; the renderer uploads them when they are first drawn. Use it on the host's thread.
///
/// It lives as long as someone holds it. `Destroy` frees the pixels earlier, for an owner that cannot know who else
/// still shows them: a destroyed texture keeps its size, has no pixels and draws nothing.
///
///     TexturePtr texture = Texture::Create(DecodePicture(bytes));
///     renderer->SetSprite(Sprite::Create(texture));
class Texture final : public std::enable_shared_from_this<Texture> {
    struct Private {};

public:
    /// Throws PictureError for the empty picture.
    static TexturePtr Create(Picture picture, std::string name = {});
    /// A transparent texture to be filled by `Write`, as an atlas is. It is drawn at about its own size: no mipmaps.
    static TexturePtr CreateBlank(int width, int height, TextureFormat format, std::string name = {});
    /// A PNG file that is decoded only when its pixels are needed. The bytes must outlive the texture.
    static TexturePtr CreateDeferred(std::span<const uint8_t> png, std::string name);
    /// The shared texture of a packed picture, such as "art/room/wall". Throws when there is none.
    static TexturePtr Load(std::string_view key);

    Texture(Private, Vector2Int size, TextureFormat format, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2Int Size() const { return _size; }
    TextureFormat Format() const { return _format; }

    /// What is sampled beyond the edges. Tiled sprites repeat whatever this says.
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    /// Valid until the texture is written to or destroyed. Empty for a destroyed texture and for the Alpha format.
    const Picture& Pixels() const;

    /// Replaces a part of an Rgba texture; only the changed rows are uploaded again. What overhangs is cut.
    void Write(const Picture& source, int x, int y);
    /// Replaces a part of an Alpha texture by `rows`: tightly packed, the BOTTOM row first. `area` must lie inside.
    void Write(PixelRect area, std::span<const uint8_t> rows);

    /// Does nothing to packed art, which everyone shares.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    /// True when no pixel lets anything show through.
    bool IsOpaque() const;
    /// Changes with everything that changes the look. No two textures ever share a stamp.
    uint64_t Stamp() const { return _stamp; }

    struct Totals {
        size_t Count = 0, Bytes = 0;
        /// Grows whenever any texture is changed, destroyed or freed.
        uint64_t Changes = 0;
    };
    /// Over all textures of the process that are not destroyed.
    static Totals Alive();

private:
    friend class GpuTextures;

    size_t ByteCount() const;
    void Touch();
    void TouchRows(int first, int count);
    void Decode() const;

    std::string _name;
    Vector2Int _size;
    TextureFormat _format;
    TextureWrap _wrap = TextureWrap::Clamp;
    uint64_t _id, _stamp;
    bool _destroyed = false;
    bool _mipmaps = true;

    std::span<const uint8_t> _png;
    mutable Picture _picture;
    /// Set once `Pixels` has been called; until then a deferred texture may drop its pixels after an upload.
    mutable bool _pixelsShared = false;
    mutable std::optional<bool> _opaque;
    std::vector<uint8_t> _alpha;
    /// The rows written since the last upload.
    mutable int _staleBegin = 0, _staleEnd = 0;
};

} // namespace velmora::engine
