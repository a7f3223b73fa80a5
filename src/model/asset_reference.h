#pragma once

#include "engine/serial/fields.h"

#include <any>
#include <string>

namespace velmora {

/// A packed asset, authored as its key, that is loaded only when `AssetProvider` is asked for it.
struct AssetReference {
    /// Empty for none.
    std::string Key;
    /// What the first successful load produced.
    mutable std::any Asset;
};

template <>
struct engine::Codec<AssetReference> {
    static void Read(const Json& json, AssetReference& value, const ReadContext&) {
        value = {FromJson<std::string>(json), {}};
    }
};

} // namespace velmora
