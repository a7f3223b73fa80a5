#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

#include <unordered_map>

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

private:
    struct Copy {
        GlTexture Name;
        std::weak_ptr<const Texture> Source;
        bool Uploaded = false, HasMipmaps = false;
    };

    void Upload(const Texture& texture, Copy& copy) const;

    const GlContext& _context;
    std::unordered_map<uint64_t, Copy> _copies;
    uint64_t _changesSeen = 0;
    GLint _largestSide = 0;
};

} // namespace velmora::engine
