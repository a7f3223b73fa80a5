#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

#include <unordered_map>
#include <vector>

namespace velmora::engine {

/// The copies of textures in one GL context, with premultiplied alpha so that filtering leaves no fringes.
class GpuTextures {
public:
    explicit GpuTextures(const GlContext& context);

    /// Binds the texture to the active unit, first uploading what is missing. Returns whether it has the mipmaps asked
    /// for.
    bool Bind(const Texture& texture, bool wantsMipmaps);
    /// Deletes the copies of textures that were destroyed or freed.
    void DropDead();
    /// Frees what the uploads of a frame needed on the way.
    void ReleaseStaging();

private:
    struct Copy {
        GlTexture Name;
        std::weak_ptr<const Texture> Source;
        bool Uploaded = false, HasMipmaps = false;
    };

    /// Sends what is missing or changed, and with `mipmaps` every level.
    void Upload(const Texture& texture, Copy& copy, bool mipmaps);
    static void UploadAlpha(const Texture& texture, const Copy& copy);
    void UploadColors(const Texture& texture, Vector2Int size, bool mipmaps);
    void UploadColorRows(const Texture& texture);

    const GlContext& _context;
    std::unordered_map<uint64_t, Copy> _copies;
    uint64_t _changesSeen = 0;
    GLint _largestSide = 0;
    /// Premultiplied pixels and smaller levels, kept from one upload to the next within a frame.
    std::vector<Pixel> _staging, _halved;
};

} // namespace velmora::engine
