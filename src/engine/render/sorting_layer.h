#pragma once

#include "engine/serial/fields.h"

#include <string>
#include <string_view>

namespace velmora::engine {

/// One of the layers that config/sorting_layers.json lists from back to front. Authored as its name.
struct SortingLayer {
    /// The default is the rearmost.
    int Index = 0;

    /// Throws for an unknown name.
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;

    bool operator==(const SortingLayer&) const = default;
};

template <>
struct Codec<SortingLayer> {
    static void Read(const Json& json, SortingLayer& layer, const ReadContext&) {
        layer = SortingLayer::Named(json.AsText());
    }
};

} // namespace velmora::engine
