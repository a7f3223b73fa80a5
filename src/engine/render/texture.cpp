/*
 * Holds a picture's pixels, the encoded source that can give them back, or both, and keeps
 * process-wide totals of what that costs. With a source, Decode fills `_picture` on demand and
 * enters the texture in the Undrawn list, whose pixels DropUndrawnPixels lets go; without one, the
 * pixels stay. Changes to the look go through Touch for a new stamp. Whatever alters how many
 * pixel bytes are held must call CountKept afterwards, or the totals drift.
 */
#include "engine/render/texture.h"

#include "engine/base/global.h"
#include "engine/image/codecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>

namespace velmora::engine {
namespace {

// Atomic because the last holder of a texture may be a worker that has just encoded it.
std::atomic<uint64_t> nextStamp{1}, changes{0};
std::atomic<size_t> aliveCount{0}, aliveBytes{0}, keptBytes{0};
/// Textures that may hold pixels that their source can give again, until the next drawn screen.
struct Undrawn {
    std::vector<std::weak_ptr<const Texture>> Textures;
    /// A host that only advances draws no screen: the entries of textures gone are swept out as the list grows.
    size_t SweepAt = 256;

    void Add(std::weak_ptr<const Texture> texture) {
        Textures.push_back(std::move(texture));
        if (Textures.size() < SweepAt)
            return;
        std::erase_if(Textures, [](const std::weak_ptr<const Texture>& entry) { return entry.expired(); });
        // Doubling keeps sweeps rare: if 100 of 256 entries are gone, 156 stay and the next sweep
        // comes at 312.
        SweepAt = std::max<size_t>(256, 2 * Textures.size());
    }
};

Vector2Int ReadPngSize(std::span<const uint8_t> png) {
    constexpr size_t widthOffset = 16, heightOffset = 20;
    if (png.size() < heightOffset + 4 || png[1] != 'P' || png[2] != 'N' || png[3] != 'G')
        throw PictureError("Not a PNG file");
    // PNG stores the highest byte first, so the bytes 0, 0, 1, 44 give 256 + 44 = 300. The first
    // byte is widened so that a value from 128 up does not shift into the sign bit.
    auto bigEndian = [&](size_t at) {
        return int64_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    Picture::CheckSize(bigEndian(widthOffset), bigEndian(heightOffset));
    return {bigEndian(widthOffset), bigEndian(heightOffset)};
}

} // namespace

TexturePtr Texture::Create(Picture picture, std::string name) {
    auto texture = std::make_shared<Texture>(Private{}, picture.Size(), TextureFormat::Rgba, std::move(name));
    texture->_picture = std::move(picture);
    texture->CountKept();
    return texture;
}

TexturePtr Texture::CreateEncoded(Picture picture, std::vector<uint8_t> encoded, std::string name) {
    return CreateEncoded(std::move(picture), std::make_shared<const EncodedFile>(std::move(encoded)), {},
                         std::move(name));
}

TexturePtr Texture::CreateEncoded(Picture picture, EncodedFilePtr file, PictureDecoder decode, std::string name) {
    auto texture = std::make_shared<Texture>(Private{}, picture.Size(), TextureFormat::Rgba, std::move(name));
    texture->_picture = std::move(picture);
    texture->KeepFile(std::move(file));
    texture->_decode = std::move(decode);
    texture->CountKept();
    // Listed from the start, so a picture that is not drawn loses its pixels at the next
    // DropUndrawnPixels. With a null file there is no source, and they stay.
    Global<Undrawn>().Add(texture);
    return texture;
}

TexturePtr Texture::CreateBlank(int width, int height, TextureFormat format, std::string name) {
    auto texture = std::make_shared<Texture>(Private{}, Vector2Int{width, height}, format, std::move(name));
    if (format == TextureFormat::Alpha)
        texture->_alpha.resize(texture->ByteCount());
    else
        texture->_picture = Picture(width, height);
    texture->_mipmaps = false;
    // Already known, which spares IsOpaque a scan. An Alpha texture has an empty `_picture`, for
    // which all_of would answer true.
    texture->_opaque = false;
    texture->CountKept();
    return texture;
}

TexturePtr Texture::CreateDeferred(std::span<const uint8_t> png, std::string name) {
    auto texture = std::make_shared<Texture>(Private{}, ReadPngSize(png), TextureFormat::Rgba, std::move(name));
    texture->_source = png;
    texture->_packed = true;
    return texture;
}

Texture::Texture(Private, Vector2Int size, TextureFormat format, std::string name)
    : _name(std::move(name)), _size(size), _format(format), _id(nextStamp++), _stamp(_id) {
    // Has to throw before anything is counted, since the destructor does not run for an object
    // whose constructor threw.
    Picture::CheckSize(size.x, size.y);
    ++aliveCount;
    aliveBytes += ByteCount();
}

Texture::~Texture() {
    // Lets Destroy work on packed art too, now that its last holder is gone. A texture destroyed
    // earlier is not counted off twice.
    _packed = false;
    Destroy();
}

void Texture::SetWrap(TextureWrap wrap) {
    if (std::exchange(_wrap, wrap) != wrap)
        Touch();
}

Picture Texture::Pixels() const {
    if (_destroyed || _format != TextureFormat::Rgba)
        return {};
    // A picture decoded here is handed out without being kept, so the totals stay as they are.
    return _picture.Empty() && !_source.empty() ? DecodeSource() : _picture;
}

void Texture::Write(const Picture& source, int x, int y) {
    if (_format != TextureFormat::Rgba)
        throw std::logic_error("Colours written to an alpha texture");
    if (_destroyed)
        return;
    // Decoded first, because a write may cover only a part and the rest must come from the source;
    // forgotten next, because the source no longer matches.
    Decode();
    ForgetSource();
    _picture.Paste(source, x, y);
    _opaque = false;
    CountKept();
    TouchRows(y, source.Height());
}

void Texture::Write(PixelRect area, std::span<const uint8_t> rows) {
    // Subtracting from the texture's size cannot overflow as X + Width could: in a texture 64
    // wide, X 60 with width 8 fails because 8 > 4.
    const bool inside = area.X >= 0 && area.Y >= 0 && area.Width >= 0 && area.Height >= 0 &&
                        area.Width <= Width() - area.X && area.Height <= Height() - area.Y;
    if (_format != TextureFormat::Alpha || !inside || rows.size() < static_cast<size_t>(area.Width) * area.Height)
        throw std::logic_error("Rows written that do not fit an alpha texture");
    if (_destroyed)
        return;
    for (int row = 0; row < area.Height; ++row) {
        const ptrdiff_t from = static_cast<ptrdiff_t>(row) * area.Width;
        // In a texture 64 wide, row 1 of an area at X 3, Y 2 starts at (2 + 1) * 64 + 3 = 195.
        const ptrdiff_t to = static_cast<ptrdiff_t>(area.Y + row) * Width() + area.X;
        std::copy_n(rows.begin() + from, area.Width, _alpha.begin() + to);
    }
    TouchRows(area.Y, area.Height);
}

void Texture::Destroy() {
    if (_packed || std::exchange(_destroyed, true))
        return;
    --aliveCount;
    aliveBytes -= ByteCount();
    _picture = {};
    _alpha = std::vector<uint8_t>();
    ForgetSource();
    _opaque = false;
    CountKept();
    Touch();
}

bool Texture::IsOpaque() const {
    // Asks whether the answer is known, not what it is. The answer outlives the pixels, so
    // dropping them does not cost another decode here.
    if (!_opaque) {
        Decode();
        const auto pixels = _picture.Pixels();
        _opaque = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.A == 255; });
    }
    return *_opaque;
}

void Texture::DropUndrawnPixels() {
    Undrawn& undrawn = Global<Undrawn>();
    for (const std::weak_ptr<const Texture>& entry : undrawn.Textures) {
        if (const auto texture = entry.lock())
            texture->DropDecodedPixels();
    }
    undrawn.Textures.clear();
}

Texture::Totals Texture::Alive() {
    return {aliveCount, aliveBytes, keptBytes, changes};
}

size_t Texture::ByteCount() const {
    return static_cast<size_t>(Width() * Height()) * (_format == TextureFormat::Alpha ? 1 : sizeof(Pixel));
}

void Texture::Touch() {
    _stamp = nextStamp++;
    ++changes;
}

void Texture::TouchRows(int first, int count) {
    const int begin = std::clamp(first, 0, Height());
    const int end = std::clamp(std::min(first, Height()) + count, 0, Height());
    // One range covers all writes since the last upload: rows 2 to 5 and then 10 to 12 become 2 to
    // 12, including those between.
    _staleBegin = _staleBegin < _staleEnd ? std::min(_staleBegin, begin) : begin;
    _staleEnd = std::max(_staleEnd, end);
    Touch();
}

void Texture::Decode() const {
    if (_picture.Empty() && !_source.empty() && !_destroyed) {
        _picture = DecodeSource();
        CountKept();
        // The entry is weak, so waiting in the list does not keep the texture alive.
        Global<Undrawn>().Add(weak_from_this());
    }
}

Picture Texture::DecodeSource() const {
    Picture picture = _decode ? _decode(_source) : DecodePicture(_source);
    // Pixels of another size would be read beyond their end by the upload.
    if (picture.Size() != _size)
        throw PictureError(fmt::format("{}: the source gives {} x {} pixels in place of {} x {}", _name,
                                       picture.Width(), picture.Height(), Width(), Height()));
    return picture;
}

void Texture::DropDecodedPixels() const {
    if (!_source.empty() && !_picture.Empty()) {
        _picture = {};
        CountKept();
    }
}

void Texture::CountKept() const {
    const size_t kept = _picture.ByteCount() + _alpha.size();
    // Unsigned arithmetic wraps, so a shrinking share works too: going from 400 to 100 takes 300
    // off the total.
    keptBytes += kept - _keptBytes;
    _keptBytes = kept;
}

void Texture::KeepFile(EncodedFilePtr file) {
    if (!file)
        return;
    // The first holder adds the file's bytes and the last takes them off in ForgetSource: three
    // atlases of a 5000 byte file count 5000, not 15000.
    if (file->_holders++ == 0)
        keptBytes += file->Bytes().size();
    _source = file->Bytes();
    _file = std::move(file);
}

void Texture::ForgetSource() {
    if (_file && --_file->_holders == 0)
        keptBytes -= _file->Bytes().size();
    // This may free the bytes that `_source` points into, so nothing may read `_source` until it
    // is cleared below.
    _file.reset();
    _decode = {};
    _source = {};
    _packed = false;
}

} // namespace velmora::engine
