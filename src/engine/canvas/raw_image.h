#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

namespace velmora::engine {

/// A part of a texture, stretched over the rect. Beyond 0..1 the texture repeats if its `Wrap` says so.
///
/// Fields: those of `Graphic`, "texture" (a key), "uv" ([0, 0, 1, 1]: x, y, width, height).
class RawImage final : public Graphic {
public:
    const TexturePtr& Texture() const { return _texture; }
    void SetTexture(TexturePtr texture) { ChangeLook(_texture, std::move(texture)); }
    const Rect& UvRect() const { return _uv; }
    void SetUvRect(Rect uv) { ChangeLook(_uv, uv); }

    void Describe(Fields& f) override;
    void Draw(const Painter& painter) override;

private:
    TexturePtr _texture;
    Rect _uv{0, 0, 1, 1};
};

} // namespace velmora::engine
