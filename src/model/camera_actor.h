#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace velmora {

class ICameraActor : public virtual engine::Object {
public:
    /// x and y run from 0 to 1 across the camera's view.
    virtual engine::Vector3 WorldToViewportPoint(engine::Vector3 worldPosition) const = 0;
};

} // namespace velmora
