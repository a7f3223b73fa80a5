#pragma once

#include "engine/base/event.h"
#include "ui/layout/ui_actor.h"

#include <vector>

namespace velmora::engine {
class Button;
}

namespace velmora {

class IPopUpView : public virtual IUIActor {
public:
    /// Any of the close buttons was clicked.
    engine::Event<> CloseClick;

    /// What effects move, scale and fade. Throws for a view that has none.
    virtual engine::RectTransform& ContentTransform() const = 0;
};

/// The view of a popup, window, panel or tooltip. It always covers its parent. A derived view calls `OnCreate` and
/// `Describe` of this class first.
class PopupView : public BaseUIActor, public virtual IPopUpView {
public:
    void SetParent(engine::Transform* parent, bool worldPositionStays) override;
    engine::RectTransform& ContentTransform() const override { return *_content; }

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::RectTransform> _content;
};

} // namespace velmora
