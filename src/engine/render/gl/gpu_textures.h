#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

#include <climits>
#include <unordered_map>
#include <vector>

namespace velmora::engine {

/// The copies of textures in one GL context, with premultiplied alpha so that filtering leaves no fringes.
///
/// A copy of a picture that is drawn smaller holds its mipmap chain only from the finest level that a frame samples:
/// what the sampler reads of a quad drawn at a tenth of its size is the level of an eighth and those below it, and the
/// finer ones would only take memory. The chain is the one made from the whole picture, so each level that is held is
/// the same to the byte. Drawn larger, a picture is uploaded again at once, finer, for the frame that needs it; drawn
/// smaller again, it keeps the finer levels until `KeepFinerFrames` frames in a row have not read them, and then lets
/// them go by a copy on the GPU, without decoding its source again.
class GpuTextures {
public:
    /// Two seconds of motion at 60 frames a second: a pinch that wavers about a level uploads the picture once, and a
    /// picture that stays small soon holds no more than it shows. Frames are drawn only while the picture changes, so a
    /// screen at rest keeps what it holds.
    static constexpr int KeepFinerFrames = 120;

    explicit GpuTextures(const GlContext& context);

    /// Before a frame binds anything: notes, for each texture of the list, whether it asks for mipmaps and the finest
    /// level that the frame samples, so that a texture drawn at several sizes is uploaded once, for the finest; and
    /// lets go of the finer levels that frames have long stopped reading.
    void Prepare(const DrawList& list);
    /// Binds the texture to the active unit, first uploading what the prepared frame reads of it and is missing.
    /// Returns whether it has the mipmaps asked for.
    bool Bind(const Texture& texture, bool wantsMipmaps);
    /// After the frame has bound what it draws: uploads the textures of the list that it left out, as under an opaque
    /// cover, while their pixels are still at hand, so that they need no second decode when the cover goes.
    void UploadLeftOut();
    /// Deletes the copies of textures that were destroyed or freed.
    void DropDead();
    /// Frees what the uploads of a frame needed on the way.
    void ReleaseStaging();
    /// What the copies take on the GPU.
    size_t Bytes() const { return _bytes; }
    /// How often a picture has been sent whole, each level made from its pixels.
    int64_t Uploads() const { return _uploads; }

private:
    /// No level of it is read in the frame.
    static constexpr int Unread = INT_MAX;

    struct Copy {
        GlTexture Name;
        std::weak_ptr<const Texture> Source;
        bool Uploaded = false, HasMipmaps = false;
        /// The level of the whole chain that the copy's first level is, and the size of that level.
        int Base = 0;
        Vector2Int BaseSize{};
        int Levels = 0;
        size_t Bytes = 0;
        /// Of the frame being drawn: the finest level read, and whether any of its shapes asks for mipmaps.
        int64_t Frame = -1;
        int Finest = Unread;
        bool Mipmaps = false, OnPowerOfTwo = false;
        /// The last frame that read the copy's first level, or a finer one, and the finest level read since.
        int64_t LastReadWhole = 0;
        int FinestSince = Unread;
    };

    Copy& Find(const Texture& texture);
    /// The finest level of `texture`'s chain that a shape reads at `finest` texels to a pixel.
    int FinestLevel(const Texture& texture, float finest) const;
    /// Keeps only the levels from `base` on, copying them on the GPU.
    void DropFinerLevels(Copy& copy, int base);
    /// Sends what is missing or changed, and with `mipmaps` every level from `base` on.
    void Upload(const Texture& texture, Copy& copy, bool mipmaps, int base);
    static void UploadAlpha(const Texture& texture, const Copy& copy);
    void UploadColors(const Texture& texture, Copy& copy, Vector2Int size, bool mipmaps, int base);
    void UploadColorRows(const Texture& texture);
    void Count(Copy& copy, size_t bytes);

    const GlContext& _context;
    std::unordered_map<uint64_t, Copy> _copies;
    uint64_t _changesSeen = 0;
    GLint _largestSide = 0;
    size_t _bytes = 0;
    int64_t _uploads = 0, _frame = 0;
    /// The copies that the frame being drawn reads.
    std::vector<Copy*> _read;
    GlFramebuffer _levelReader{_context};
    /// Premultiplied pixels and smaller levels, kept from one upload to the next within a frame.
    std::vector<Pixel> _staging, _halved;
};

} // namespace velmora::engine
