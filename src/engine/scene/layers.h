#pragma once

#include "engine/serial/fields.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace velmora::engine {

/// Each scene object lies on one of 32 layers, which serve ray casts and camera culling. config/layers.json names them.
constexpr int DefaultLayer = 0;
constexpr int UILayer = 5;

/// Throws for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers; authored as a list of names.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask Without(LayerMask other) const { return {Bits & ~other.Bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Json& json, LayerMask& mask, const ReadContext&);
};

} // namespace velmora::engine
