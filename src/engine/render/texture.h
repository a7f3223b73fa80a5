#pragma once

#include "engine/base/math.h"
#include "engine/image/picture.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An encoded file that one or more textures are decoded from, such as a download whose frames are packed into several
/// atlases: it is held once, however many textures keep it. It never changes, so any thread may read it.
class EncodedFile {
public:
    explicit EncodedFile(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}
    EncodedFile(const EncodedFile&) = delete;
    EncodedFile& operator=(const EncodedFile&) = delete;

    std::span<const uint8_t> Bytes() const { return _bytes; }

private:
    friend class Texture;

    std::vector<uint8_t> _bytes;
    /// The textures that keep it: its bytes count as kept while there is one.
    mutable std::atomic<int> _holders{0};
};
using EncodedFilePtr = std::shared_ptr<const EncodedFile>;

/// Makes a texture's pixels of its file, on the thread that asks for them. It must give the same picture to the byte
/// each time.
using PictureDecoder = std::function<Picture(std::span<const uint8_t> file)>;

enum class TextureFormat {
    Rgba,
    /// One byte a pixel, drawn as white with that alpha: for glyphs.
    Alpha,
};

enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. Use it on the host's thread. The renderer uploads its pixels when it is first drawn.
///
/// Each picture is held once. A texture that knows the source of its pixels keeps only that source in main memory once
/// they are on the GPU, or once the screen has been drawn without it: packed art its PNG in the library, a texture of
/// `CreateEncoded` the file that it was decoded from, which several textures may share, as the atlases of one
/// animated picture share its download. It decodes the source again whenever it needs the pixels: when it
/// is drawn after that, for `Pixels`, for the smaller levels that a later frame asks for, and to restore a lost
/// surface, whose next frame takes longer for that. A texture made from bare pixels, and one that was written to,
/// keeps its pixels, since nothing else could give them back.
///
/// The GPU holds a picture drawn smaller only from the finest mipmap level that a pixel of the frame can read, each
/// level the one that the whole chain has, so the picture is the same. Drawn larger, it is decoded and uploaded again,
/// finer, for that frame; drawn smaller, it lets the finer levels go once frames in motion have long stopped reading
/// them.
///
/// It lives as long as someone holds it. `Destroy` frees the pixels earlier, for an owner that cannot know who else
/// still shows them: a destroyed texture keeps its size, has no pixels and draws nothing.
///
///     TexturePtr texture = Texture::CreateEncoded(DecodePicture(bytes), bytes);
///     renderer->SetSprite(Sprite::Create(texture));
class Texture final : public std::enable_shared_from_this<Texture> {
    struct Private {};

public:
    /// Keeps `picture` for as long as it lives. Throws PictureError for the empty picture.
    static TexturePtr Create(Picture picture, std::string name = {});
    /// A picture and the bytes of a PNG, JPEG, WebP or GIF file that `DecodePicture` turns into it, such as a
    /// download as it came. Only the bytes stay once the picture has been uploaded, or once the renderer has drawn the
    /// screen without it: it is decoded again when it is first drawn later. Throws PictureError for the empty picture.
    static TexturePtr CreateEncoded(Picture picture, std::vector<uint8_t> encoded, std::string name = {});
    /// The same for a picture that `decode` makes of a shared file, such as one atlas of an animation's frames. The
    /// picture must be what `decode` gives.
    static TexturePtr CreateEncoded(Picture picture, EncodedFilePtr file, PictureDecoder decode, std::string name = {});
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

    /// A copy of its pixels: those it keeps, or else decoded again from its source, which costs a decode. Empty for a
    /// destroyed texture and for the Alpha format.
    Picture Pixels() const;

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
        /// What textures hold in main memory: the pixels that they keep, and the encoded files of their own, each
        /// once however many textures share it. Packed art's PNG files lie in the library and are not counted.
        size_t KeptBytes = 0;
        /// Grows whenever any texture is changed, destroyed or freed.
        uint64_t Changes = 0;
    };
    /// Over all textures of the process that are not destroyed.
    static Totals Alive();
    /// Drops the pixels that textures with a source hold and have not uploaded: the renderer calls it once it has
    /// drawn the screen, so that a picture that is not in view is held only as its source.
    static void DropUndrawnPixels();

private:
    friend class GpuTextures;

    size_t ByteCount() const;
    void Touch();
    void TouchRows(int first, int count);
    /// Makes sure that `_picture` holds the pixels, decoding them from the source where they were dropped.
    void Decode() const;
    Picture DecodeSource() const;
    /// After an upload: drops the pixels that the source can give again.
    void DropDecodedPixels() const;
    /// Brings this texture's share of the kept bytes up to date.
    void CountKept() const;
    void KeepFile(EncodedFilePtr file);
    /// Forgets where the pixels came from, once they differ from it.
    void ForgetSource();

    std::string _name;
    Vector2Int _size;
    TextureFormat _format;
    TextureWrap _wrap = TextureWrap::Clamp;
    uint64_t _id, _stamp;
    bool _destroyed = false;
    bool _mipmaps = true;
    /// Packed art, which everyone shares: `Destroy` leaves it alone.
    bool _packed = false;

    /// The encoded pixels: in the library for packed art, else in `_file`. Empty when there is no source.
    std::span<const uint8_t> _source;
    EncodedFilePtr _file;
    /// How the source becomes the pixels when it is not a picture file of its own.
    PictureDecoder _decode;
    mutable Picture _picture;
    mutable std::optional<bool> _opaque;
    std::vector<uint8_t> _alpha;
    mutable size_t _keptBytes = 0;
    /// The rows written since the last upload.
    mutable int _staleBegin = 0, _staleEnd = 0;
};

} // namespace velmora::engine
