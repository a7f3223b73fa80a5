#include "engine/render/gl/gpu_textures.h"

#include <algorithm>
#include <vector>

namespace velmora::engine {
namespace {

void UploadColors(const Picture& picture, int firstRow, int endRow, bool opaque) {
    const auto rows = picture.Pixels().subspan(firstRow * picture.Width(), (endRow - firstRow) * picture.Width());
    std::vector<Pixel> premultiplied;
    if (!opaque) {
        premultiplied.assign(rows.begin(), rows.end());
        for (Pixel& pixel : premultiplied) {
            auto scaled = [alpha = pixel.A](uint8_t value) {
                return static_cast<uint8_t>((value * alpha + 127) / 255);
            };
            pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, picture.Width(), endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    opaque ? rows.data() : premultiplied.data());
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
    if (!copy.Uploaded || texture._staleBegin < texture._staleEnd)
        Upload(texture, copy);
    if (!wantsMipmaps || !texture._mipmaps)
        return false;
    if (!std::exchange(copy.HasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) const {
    const Vector2Int size = glm::min(texture.Size(), _largestSide);
    const bool alphaOnly = texture.Format() == TextureFormat::Alpha;
    if (!copy.Uploaded) {
        glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0, alphaOnly ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    const int firstRow = copy.Uploaded ? texture._staleBegin : 0;
    const int endRow = copy.Uploaded ? texture._staleEnd : texture.Height();

    texture.Decode();
    if (alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        texture._alpha.data() + firstRow * texture.Width());
    } else if (size != texture.Size()) {
        UploadColors(texture._picture.Scaled(size.x, size.y), 0, size.y, texture.IsOpaque());
    } else {
        UploadColors(texture._picture, firstRow, endRow, texture.IsOpaque());
    }

    copy.Uploaded = true;
    copy.HasMipmaps = false;
    texture._staleBegin = texture._staleEnd = 0;
    if (!texture._png.empty() && !texture._pixelsShared)
        texture._picture = {};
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
