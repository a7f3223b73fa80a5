/*
 * Turns layer names into numbers and bit masks; both ways of building a mask go through
 * `LayerNamed`, which looks the name up in the `config/layers` asset.
 */
#include "engine/scene/layers.h"

namespace velmora::engine {

int LayerNamed(std::string_view name) {
    const auto layers = LoadAsset<std::map<std::string, int>>("config/layers");
    const auto layer = layers->find(std::string(name));
    // A mask has 32 bits, so only 0..31 can be shifted into one; layer 5 becomes 0x20.
    if (layer == layers->end() || layer->second < 0 || layer->second > 31)
        throw JsonError("there is no layer " + std::string(name));
    return layer->second;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names)
        mask.Bits |= 1u << LayerNamed(name);
    return mask;
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& mask, const ReadContext&) {
    mask = {};
    detail::ReadItems(json, [&](const Json& name) { mask = mask | LayerMask::Of({name.AsText()}); });
}

} // namespace velmora::engine
