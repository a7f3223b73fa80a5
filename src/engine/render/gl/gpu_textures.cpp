#include "engine/render/gl/gpu_textures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace velmora::engine {
namespace {

void Premultiply(std::span<const Pixel> pixels, std::vector<Pixel>& into) {
    into.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), into.begin(), [](Pixel pixel) {
        auto scaled = [alpha = pixel.A](uint8_t value) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
        return Pixel{scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    });
}

/// The next level of a mipmap chain, of half the size rounded down: each pixel is the mean of a 2 x 2 block, so an
/// odd side leaves out its last row or column. The colours are premultiplied: a clear pixel adds nothing.
Vector2Int Halve(std::span<const Pixel> from, Vector2Int size, std::vector<Pixel>& into) {
    const Vector2Int half = glm::max(size / 2, 1);
    into.resize(static_cast<size_t>(half.x) * static_cast<size_t>(half.y));
    Pixel* target = into.data();
    for (int y = 0; y < half.y; ++y) {
        const Pixel* low = &from[static_cast<size_t>(2 * y) * static_cast<size_t>(size.x)];
        const Pixel* high = 2 * y + 1 < size.y ? low + size.x : low;
        for (int x = 0; x < half.x; ++x) {
            const int left = 2 * x, right = std::min(left + 1, size.x - 1);
            auto mean = [&](uint8_t Pixel::*channel) {
                return static_cast<uint8_t>(
                    (low[left].*channel + low[right].*channel + high[left].*channel + high[right].*channel + 2) / 4);
            };
            *target++ = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

/// Level `level` of a chain whose first level has this size.
Vector2Int LevelSize(Vector2Int size, int level) {
    return glm::max(Vector2Int(size.x >> level, size.y >> level), 1);
}

size_t ChainBytes(Vector2Int size, int levels, size_t bytesPerPixel) {
    size_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        const Vector2Int levelSize = LevelSize(size, level);
        bytes += static_cast<size_t>(levelSize.x) * static_cast<size_t>(levelSize.y) * bytesPerPixel;
    }
    return bytes;
}

} // namespace

GpuTextures::GpuTextures(const GlContext& context) : _context(context) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestSide);
}

GpuTextures::Copy& GpuTextures::Find(const Texture& texture) {
    auto found = _copies.find(texture._id);
    if (found == _copies.end())
        found = _copies.emplace(texture._id, Copy{GlTexture(_context), texture.weak_from_this()}).first;
    return found->second;
}

void GpuTextures::Prepare(const DrawList& list) {
    ++_frame;
    _read.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.State.Texture;
        if (!texture || batch.State.Blur || texture->IsDestroyed())
            continue;
        Copy& copy = Find(*texture);
        if (copy.Frame != _frame) {
            copy.Frame = _frame;
            copy.Finest = Unread;
            copy.Mipmaps = copy.OnPowerOfTwo = false;
            _read.push_back(&copy);
        }
        const bool mipmaps = batch.Shrinks && texture->_mipmaps;
        copy.Mipmaps |= mipmaps;
        copy.Finest = std::min(copy.Finest, mipmaps ? FinestLevel(*texture, batch.Finest) : 0);
        copy.OnPowerOfTwo |= mipmaps && batch.OnPowerOfTwo;
    }
    for (Copy* copy : _read) {
        // Where a scale factor is a power of two, the level of detail lies halfway between two levels, and which way
        // it is rounded turns on the last bit of arithmetic that differs with the level that it is counted from.
        if (copy->OnPowerOfTwo)
            copy->Finest = 0;
        if (!copy->Uploaded || copy->Finest <= copy->Base) {
            copy->LastReadWhole = _frame;
            copy->FinestSince = Unread;
            continue;
        }
        copy->FinestSince = std::min(copy->FinestSince, copy->Finest);
        if (_frame - copy->LastReadWhole >= KeepFinerFrames) {
            DropFinerLevels(*copy, copy->FinestSince);
            copy->LastReadWhole = _frame;
            copy->FinestSince = Unread;
        }
    }
}

void GpuTextures::UploadLeftOut() {
    for (Copy* copy : _read) {
        const auto texture = copy->Source.lock();
        if (copy->Uploaded || !texture || texture->IsDestroyed() || texture->_picture.Empty())
            continue;
        glBindTexture(GL_TEXTURE_2D, copy->Name);
        // As `Bind` would for the levels that the frame reads.
        Upload(*texture, *copy, copy->Mipmaps, copy->Mipmaps ? copy->Finest : 0);
    }
}

int GpuTextures::FinestLevel(const Texture& texture, float finest) const {
    const Vector2Int size = texture.Size();
    // A picture larger than the GPU takes is uploaded smaller, whole.
    if (texture.Format() != TextureFormat::Rgba || size != glm::min(size, _largestSide))
        return 0;
    // The plain shader takes half a level off the level of detail, log2 of the texels to a pixel, and the sampler the
    // nearest level: level n is read only where the level of detail is above n, so the whole part of the lowest is
    // the finest level read.
    const float detail = std::log2(finest) - DrawList::LevelMargin;
    if (!(detail >= 1))
        return 0;
    const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    int level = static_cast<int>(std::min(detail, static_cast<float>(levels - 1)));
    // Only where every level down to it halves exactly, or the sampler would take another level of detail from it.
    while (level > 0 && (size.x % (1 << level) != 0 || size.y % (1 << level) != 0))
        --level;
    return level;
}

bool GpuTextures::Bind(const Texture& texture, bool wantsMipmaps) {
    Copy& copy = Find(texture);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (texture.IsDestroyed())
        return false;
    const bool mipmaps = wantsMipmaps && texture._mipmaps;
    // What the whole frame reads of it, so that a texture drawn at several sizes is uploaded once.
    const bool prepared = copy.Frame == _frame && copy.Finest != Unread;
    const int finest = prepared && mipmaps ? copy.Finest : 0;
    const bool stale = texture._staleBegin < texture._staleEnd;
    if (copy.Uploaded && !stale && (!mipmaps || copy.HasMipmaps) && copy.Base <= finest)
        return mipmaps;
    // A chain that the copy has is kept, as long as its levels are not out of date.
    const bool chain = mipmaps || (prepared && copy.Mipmaps) || (copy.HasMipmaps && !stale);
    Upload(texture, copy, chain, chain && prepared ? copy.Finest : 0);
    return mipmaps;
}

void GpuTextures::DropFinerLevels(Copy& copy, int base) {
    const int dropped = base - copy.Base;
    const auto texture = copy.Source.lock();
    if (!copy.Uploaded || !copy.HasMipmaps || dropped <= 0 || dropped >= copy.Levels || !texture ||
        texture->_staleBegin < texture->_staleEnd)
        return;
    GlTexture smaller(_context);
    glBindTexture(GL_TEXTURE_2D, smaller);
    const Vector2Int size = LevelSize(copy.BaseSize, dropped);
    const int levels = copy.Levels - dropped;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _levelReader);
    for (int level = 0; level < levels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Name, level + dropped);
        const Vector2Int levelSize = LevelSize(size, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, levelSize.x, levelSize.y);
    }
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    copy.Name = std::move(smaller);
    copy.Base = base;
    copy.BaseSize = size;
    copy.Levels = levels;
    Count(copy, ChainBytes(size, levels, sizeof(Pixel)));
}

void GpuTextures::Upload(const Texture& texture, Copy& copy, bool mipmaps, int base) {
    texture.Decode();
    if (texture.Format() == TextureFormat::Alpha) {
        UploadAlpha(texture, copy);
        Count(copy, texture.ByteCount());
    } else {
        const Vector2Int size = glm::min(texture.Size(), _largestSide);
        // Rows alone are sent again only while the level is all there is.
        const bool whole = !copy.Uploaded || mipmaps || size != texture.Size() || copy.Base != base;
        if (whole && copy.Uploaded) {
            // Storage of a fixed size cannot take more levels: the copy starts again under a new name.
            copy.Name = GlTexture(_context);
            glBindTexture(GL_TEXTURE_2D, copy.Name);
        }
        if (whole) {
            UploadColors(texture, copy, size, mipmaps, base);
            ++_uploads;
        } else {
            UploadColorRows(texture);
        }
        copy.HasMipmaps = mipmaps;
    }
    copy.Uploaded = true;
    texture._staleBegin = texture._staleEnd = 0;
    texture.DropDecodedPixels();
}

void GpuTextures::UploadAlpha(const Texture& texture, const Copy& copy) {
    if (!copy.Uploaded) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    const int firstRow = copy.Uploaded ? texture._staleBegin : 0;
    const int endRow = copy.Uploaded ? texture._staleEnd : texture.Height();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                    texture._alpha.data() + static_cast<ptrdiff_t>(firstRow) * texture.Width());
}

void GpuTextures::UploadColors(const Texture& texture, Copy& copy, Vector2Int size, bool mipmaps, int base) {
    const Picture scaled = size != texture.Size() ? texture._picture.Scaled(size.x, size.y) : Picture();
    const std::span<const Pixel> pixels = (scaled.Empty() ? texture._picture : scaled).Pixels();
    std::span<const Pixel> level = pixels;
    if (!texture.IsOpaque()) {
        Premultiply(pixels, _staging);
        level = _staging;
    }
    // All levels are allocated at once: a level added later makes a software driver copy the ones before it.
    const int levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    copy.Base = mipmaps ? base : 0;
    copy.BaseSize = LevelSize(size, copy.Base);
    copy.Levels = levels - copy.Base;
    glTexStorage2D(GL_TEXTURE_2D, copy.Levels, GL_RGBA8, copy.BaseSize.x, copy.BaseSize.y);
    Count(copy, ChainBytes(copy.BaseSize, copy.Levels, sizeof(Pixel)));
    if (copy.Base == 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    // Made here rather than by glGenerateMipmap, which costs a software driver more than the upload itself. Each
    // level is halved from the one before, from the whole picture, whichever is the first that the copy holds.
    for (int index = 1; index < levels; ++index) {
        std::vector<Pixel>& smaller = level.data() == _halved.data() ? _staging : _halved;
        size = Halve(level, size, smaller);
        level = smaller;
        if (index >= copy.Base)
            glTexSubImage2D(GL_TEXTURE_2D, index - copy.Base, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            level.data());
    }
}

void GpuTextures::UploadColorRows(const Texture& texture) {
    const int firstRow = texture._staleBegin, rowCount = texture._staleEnd - texture._staleBegin;
    const auto rows = texture._picture.Pixels().subspan(static_cast<size_t>(firstRow) * texture.Width(),
                                                        static_cast<size_t>(rowCount) * texture.Width());
    const bool opaque = texture.IsOpaque();
    if (!opaque)
        Premultiply(rows, _staging);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    opaque ? rows.data() : _staging.data());
}

void GpuTextures::Count(Copy& copy, size_t bytes) {
    _bytes += bytes - copy.Bytes;
    copy.Bytes = bytes;
}

void GpuTextures::ReleaseStaging() {
    _staging = {};
    _halved = {};
}

void GpuTextures::DropDead() {
    const uint64_t changes = Texture::Alive().Changes;
    if (std::exchange(_changesSeen, changes) == changes)
        return;
    std::erase_if(_copies, [this](const auto& entry) {
        const auto source = entry.second.Source.lock();
        if (source && !source->IsDestroyed())
            return false;
        _bytes -= entry.second.Bytes;
        return true;
    });
}

} // namespace velmora::engine
