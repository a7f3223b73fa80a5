#pragma once

#include "engine/base/event.h"
#include "engine/canvas/selectable.h"

namespace velmora::engine {

/// Fields: those of `Selectable`.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> ClickEvent;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace velmora::engine
