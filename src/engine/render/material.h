#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Another way to colour a sprite: a shader and the values of its uniforms. The shader "floor" is the file
/// assets/shaders/floor.glsl, which defines `vec4 Surface()` as plain.glsl does. Its texture always repeats.
/// In authored data a material is written as the name of its shader.
class Material final {
public:
    /// Throws when there is no such shader.
    static MaterialPtr Load(std::string shader) { return std::make_shared<Material>(std::move(shader)); }
    explicit Material(std::string shader);

    const std::string& Shader() const { return _shader; }

    /// A shader has one texture, "_MainTex"; any other name throws. While it is unset, it is the sprite's.
    void SetTexture(std::string_view name, TexturePtr texture);
    const TexturePtr& MainTexture() const { return _mainTexture; }

    /// A vector that was never set is zero.
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;

    /// Changes with every value. Only a material and its unchanged copy share a stamp.
    uint64_t Stamp() const { return _stamp; }

private:
    void Touch();

    std::string _shader;
    TexturePtr _mainTexture;
    std::map<std::string, Vector4, std::less<>> _vectors;
    uint64_t _stamp = 0;
};

} // namespace velmora::engine
