#pragma once

#include "core/ownership/base_actor.h"
#include "engine/scene/rect_transform.h"

namespace velmora {

class IUIActor : public virtual IActor {
public:
    virtual engine::RectTransform& TransformRect() const = 0;
};

/// An actor on a canvas.
class BaseUIActor : public BaseActor, public virtual IUIActor {
public:
    engine::RectTransform& TransformRect() const override { return RectTransform(); }
};

/// For authored objects that need to be an actor and nothing more.
class UIActor final : public BaseUIActor {};

} // namespace velmora
