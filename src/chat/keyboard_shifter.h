#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace velmora {

/// Lifts the full chat above the soft keyboard once it shows. The keyboard's height is not known, so 400 pixels are
/// assumed; the lift is set, not added, so that it cannot pile up.
class KeyboardShifter final : public engine::Component {
public:
    static constexpr int DefaultAndroidKeyboardHeight = 400;
    static constexpr float InvokeKeyboardHeightDelay = 0.25f;

    void OpenKeyboard();
    void ShiftChatPanelUp();
    void ResetChatPanelPosition();
    void DeSelectInputField();
    int GetKeyboardHeight(bool /*includeInput*/) const { return DefaultAndroidKeyboardHeight; }

    void Describe(engine::Fields& f) override { f("_chatPanel", _chatPanel); }

private:
    void OnLateUpdate() override;
    engine::Routine ShiftAfterDelay();

    engine::Ref<engine::RectTransform> _chatPanel;
    bool _chatPanelShiftingCompleted = false;
    /// From the input's selection to the reset; a keyboard that is still closing does not lift the panel again.
    bool _isKeyboardWanted = false;
};

} // namespace velmora
