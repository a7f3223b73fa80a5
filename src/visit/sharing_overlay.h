#pragma once

#include "engine/base/ref.h"

namespace velmora {

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

/// What is laid over the room in a shared picture. All of it lies on the layer "Sharing".
class ISharingOverlay : public virtual engine::Object {
public:
    virtual engine::Ref<engine::Canvas> Canvas() const = 0;
    /// The y of its upper anchor is the footer's height, as a fraction of the screen's.
    virtual engine::Ref<engine::RectTransform> Footer() const = 0;
    /// Each of these two hides what the other shows.
    virtual void ShowUserName() = 0;
    virtual void ShowFooter() = 0;
};

} // namespace velmora
