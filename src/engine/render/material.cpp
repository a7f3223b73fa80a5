/*
 * Keeps a material's values by name and gives it a new stamp from one shared counter at each
 * change, so comparing stamps is enough to notice that values differ.
 */
#include "engine/render/material.h"

#include "engine/base/screen.h"
#include "engine/serial/assets.h"

#include <stdexcept>

namespace velmora::engine {
namespace {

uint64_t nextStamp = 1;

} // namespace

Material::Material(std::string shader) : _shader(std::move(shader)), _stamp(nextStamp++) {
    // The contents are not used here; the call is made so that an unknown shader fails at
    // construction rather than at the first draw.
    AssetFile("shaders/" + _shader + ".glsl");
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (name != "_MainTex")
        throw std::invalid_argument("The shader " + _shader + " has no texture " + std::string(name));
    _mainTexture = std::move(texture);
    Touch();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    _vectors.insert_or_assign(std::string(name), value);
    Touch();
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    return found != _vectors.end() ? found->second : Vector4{};
}

void Material::Touch() {
    _stamp = nextStamp++;
    MarkPictureChanged();
}

} // namespace velmora::engine
