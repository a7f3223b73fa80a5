#include "engine/render/gl/gpu_textures.h"

#include <algorithm>
#include <bit>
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

} // namespace

GpuTextures::GpuTextures(const GlContext& context) : _context(context) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestSide);
}

bool GpuTextures::Bind(const Texture& texture, bool wantsMipmaps) {
    auto found = _copies.find(texture._id);
    if (found == _copies.end())
        found = _copies.emplace(texture._id, Copy{GlTexture(_context), texture.weak_from_this()}).first;
    Copy& copy = found->second;

    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (texture.IsDestroyed())
        return false;
    const bool mipmaps = wantsMipmaps && texture._mipmaps;
    if (!copy.Uploaded || texture._staleBegin < texture._staleEnd || (mipmaps && !copy.HasMipmaps))
        Upload(texture, copy, mipmaps);
    return mipmaps;
}

void GpuTextures::Upload(const Texture& texture, Copy& copy, bool mipmaps) {
    texture.Decode();
    if (texture.Format() == TextureFormat::Alpha) {
        UploadAlpha(texture, copy);
    } else {
        const Vector2Int size = glm::min(texture.Size(), _largestSide);
        // Rows alone are sent again only while the level is all there is.
        const bool whole = !copy.Uploaded || mipmaps || size != texture.Size();
        if (whole && copy.Uploaded) {
            // Storage of a fixed size cannot take more levels: the copy starts again under a new name.
            copy.Name = GlTexture(_context);
            glBindTexture(GL_TEXTURE_2D, copy.Name);
        }
        if (whole)
            UploadColors(texture, size, mipmaps);
        else
            UploadColorRows(texture);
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

void GpuTextures::UploadColors(const Texture& texture, Vector2Int size, bool mipmaps) {
    const Picture scaled = size != texture.Size() ? texture._picture.Scaled(size.x, size.y) : Picture();
    const std::span<const Pixel> pixels = (scaled.Empty() ? texture._picture : scaled).Pixels();
    std::span<const Pixel> level = pixels;
    if (!texture.IsOpaque()) {
        Premultiply(pixels, _staging);
        level = _staging;
    }
    // All levels are allocated at once: a level added later makes a software driver copy the ones before it.
    const auto levels =
        mipmaps ? static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    // Made here rather than by glGenerateMipmap, which costs a software driver more than the upload itself.
    for (GLint index = 1; index < levels; ++index) {
        std::vector<Pixel>& smaller = level.data() == _halved.data() ? _staging : _halved;
        size = Halve(level, size, smaller);
        level = smaller;
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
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

void GpuTextures::ReleaseStaging() {
    _staging = {};
    _halved = {};
}

void GpuTextures::DropDead() {
    const uint64_t changes = Texture::Alive().Changes;
    if (std::exchange(_changesSeen, changes) == changes)
        return;
    std::erase_if(_copies, [](const auto& entry) {
        const auto source = entry.second.Source.lock();
        return !source || source->IsDestroyed();
    });
}

} // namespace velmora::engine
