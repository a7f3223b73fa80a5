#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <optional>

namespace velmora {

/// Lifts the full chat above the soft keyboard once it shows. The keyboard's height is not known, so 400 pixels are
/// assumed; the lift is set, not added, so that it cannot pile up. The panel's bottom rises and its top stays, so that
/// its header, with the close button, stays on the screen while the input is up; only a panel that would become shorter
/// than `_keptHeight` also slides up by the rest.
class KeyboardShifter final : public engine::Component {
public:
    static constexpr int DefaultAndroidKeyboardHeight = 400;
    static constexpr float InvokeKeyboardHeightDelay = 0.25f;

    void OpenKeyboard();
    void ShiftChatPanelUp();
    void ResetChatPanelPosition();
    void DeSelectInputField();
    int GetKeyboardHeight(bool /*includeInput*/) const { return DefaultAndroidKeyboardHeight; }

    void Describe(engine::Fields& f) override { f("_chatPanel", _chatPanel).Optional("_keptHeight", _keptHeight); }

private:
    void OnLateUpdate() override;
    engine::Routine ShiftAfterDelay();

    engine::Ref<engine::RectTransform> _chatPanel;
    /// In canvas units: what the header and the input need, with no room left for the list.
    float _keptHeight = 0;
    struct Rest {
        engine::Vector2 OffsetMin, OffsetMax;
        float Height;
    };
    /// The panel as it was before the lift, while it is lifted.
    std::optional<Rest> _rest;
    bool _chatPanelShiftingCompleted = false;
    /// From the input's selection to the reset; a keyboard that is still closing does not lift the panel again.
    bool _isKeyboardWanted = false;
};

} // namespace velmora
