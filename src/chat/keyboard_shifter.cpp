#include "chat/keyboard_shifter.h"

#include "engine/async/wait.h"
#include "engine/base/platform.h"
#include "engine/canvas/event_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(KeyboardShifter);

void KeyboardShifter::OpenKeyboard() {
    // The input field itself asks the host for the keyboard while it is edited.
    _chatPanelShiftingCompleted = false;
    _isKeyboardWanted = true;
}

void KeyboardShifter::OnLateUpdate() {
    if (!_isKeyboardWanted || _chatPanelShiftingCompleted || !engine::Host().IsKeyboardVisible())
        return;
    _chatPanelShiftingCompleted = true;
    ShiftAfterDelay();
}

engine::Routine KeyboardShifter::ShiftAfterDelay() {
    co_await engine::Delay(InvokeKeyboardHeightDelay);
    ShiftChatPanelUp();
}

void KeyboardShifter::ShiftChatPanelUp() {
    // The keyboard may have gone again during the delay.
    if (!_isKeyboardWanted)
        return;
    engine::Transform& root = _chatPanel->Root();
    const float canvasHeight = root.AsRect() ? root.AsRect()->Size().y : 0;
    const float screenHeight = float(engine::CurrentScreen().Height);
    if (screenHeight <= 0)
        return;
    const float offset = DefaultAndroidKeyboardHeight / screenHeight * canvasHeight;
    if (!_rest)
        _rest = Rest{_chatPanel->OffsetMin(), _chatPanel->OffsetMax(), _chatPanel->Size().y};
    const float slide = offset - std::clamp(_rest->Height - _keptHeight, 0.0f, offset);
    _chatPanel->SetOffsets({_rest->OffsetMin.x, _rest->OffsetMin.y + offset},
                           {_rest->OffsetMax.x, _rest->OffsetMax.y + slide});
}

void KeyboardShifter::ResetChatPanelPosition() {
    _chatPanelShiftingCompleted = false;
    _isKeyboardWanted = false;
    if (_rest)
        _chatPanel->SetOffsets(_rest->OffsetMin, _rest->OffsetMax);
    _rest.reset();
    _chatPanel->SetAnchoredPosition({_chatPanel->AnchoredPosition().x, 0});
    DeSelectInputField();
}

void KeyboardShifter::DeSelectInputField() {
    engine::EventSystem& events = engine::EventSystem::Current();
    if (!events.IsSelectionChanging())
        events.SetSelected(nullptr);
}

} // namespace velmora
