#pragma once

#include "engine/serial/fields.h"

#include <memory>

namespace velmora {

/// The base of an asset `T` that is changed at run time through a clone, so that what was authored stays as it is.
template <class T>
class RuntimeAssetClone {
public:
    /// The one clone, made on first use from the described fields. It lives as long as the asset.
    T& RuntimeClone() {
        if (!_runtimeClone) {
            _runtimeClone = std::make_shared<T>();
            engine::Fields::Of(*_runtimeClone).CopyFrom(engine::Fields::Of(static_cast<T&>(*this)));
        }
        return *_runtimeClone;
    }

private:
    std::shared_ptr<T> _runtimeClone;
};

} // namespace velmora
