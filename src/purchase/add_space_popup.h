#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace velmora {

namespace engine {
class Button;
}

class UiStateAnimation;
class UpgradePrompt;

/// The offer of more wall: its prompt, the upgrade button and a close button. It comes and goes with the state
/// animation on its object.
class AddSpacePopup final : public engine::Component {
public:
    engine::Event<> OnUpgradeRequest;
    /// Once the popup has gone out.
    engine::Event<> OnClose;

    UpgradePrompt& Prompt() const { return *_upgradePrompt; }
    UiStateAnimation& Animation();
    /// Plays the popup out, as its close button does, and raises `OnClose`.
    engine::Task<> CloseAsync();

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpgradeClicked() { OnUpgradeRequest.Raise(); }
    engine::Task<> OnCloseClicked() { return CloseAsync(); }

    engine::Ref<UpgradePrompt> _upgradePrompt;
    engine::Ref<engine::Button> _upgradeButton, _closeButton;
    engine::Ref<UiStateAnimation> _animation;
};

} // namespace velmora
