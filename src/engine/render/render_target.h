#pragma once

#include "engine/image/picture.h"

#include <memory>

namespace velmora::engine {

class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// What a camera draws into when it renders off screen. It starts black. Between renders its pixels rest in main
/// memory, so it holds nothing of the GPU and outlasts a lost surface.
class RenderTarget final {
public:
    /// Throws PictureError for a size that no picture may have.
    static RenderTargetPtr Create(int width, int height) { return std::make_shared<RenderTarget>(width, height); }
    RenderTarget(int width, int height) : _pixels(width, height) {}

    Vector2Int Size() const { return _pixels.Size(); }

    /// An opaque copy, as if seen over black. Throws PictureError unless `area` lies inside.
    Picture ReadPixels(PixelRect area) const {
        Picture copy = _pixels.Cropped(area);
        for (Pixel& pixel : copy.Pixels())
            pixel.A = 255;
        return copy;
    }
    Picture ReadPixels() const { return ReadPixels({0, 0, _pixels.Width(), _pixels.Height()}); }

private:
    friend class RenderSystem;

    /// With premultiplied alpha.
    Picture _pixels;
};

} // namespace velmora::engine
