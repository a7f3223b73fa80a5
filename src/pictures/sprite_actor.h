#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

#include <string>

namespace velmora {

/// Something that shows a tinted icon named by an id.
class ISpriteActor : public virtual engine::Object {
public:
    virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual const std::string& IconId() const = 0;
    virtual void SetIconId(std::string iconId) = 0;
};

} // namespace velmora
