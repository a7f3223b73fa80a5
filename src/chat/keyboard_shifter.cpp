#include "chat/keyboard_shifter.h"

#include "engine/async/wait.h"
#include "engine/base/platform.h"
#include "engine/canvas/event_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(KeyboardShifter);

void KeyboardShifter::Describe(engine::Fields& f) {
    f("_chatPanel", _chatPanel)("_header", _header)("_messageList", _messageList)("_footer", _footer);
    f("_characterCount", _characterCount).Required("_keyboardGap", _keyboardGap);
    f.Required("_minListHeight", _minListHeight).Required("_slimHeaderHeight", _slimHeaderHeight);
    f.Required("_slimFooterHeight", _slimFooterHeight);
}

void KeyboardShifter::OpenKeyboard() {
    // The input field itself asks the host for the keyboard while it is edited.
    _chatPanelShiftingCompleted = false;
    _isKeyboardWanted = true;
}

void KeyboardShifter::OnLateUpdate() {
    // A turn of the phone under the keyboard needs the room made again.
    if (_rest && ParentRect() && ParentRect()->WorldRect() != _fittedTo)
        FitAboveKeyboard();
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
    if (_isKeyboardWanted)
        FitAboveKeyboard();
}

engine::RectTransform* KeyboardShifter::ParentRect() const {
    return _chatPanel->Parent() ? _chatPanel->Parent()->AsRect() : nullptr;
}

void KeyboardShifter::FitAboveKeyboard() {
    engine::RectTransform* parent = ParentRect();
    if (!parent)
        return;
    // The root canvas's world units are pixels from the screen's lower edge.
    const engine::Rect onScreen = parent->WorldRect();
    const float height = parent->Size().y;
    if (onScreen.Height <= 0 || height <= 0)
        return;
    if (!_rest)
        _rest = Rest{_chatPanel->OffsetMin(),   _chatPanel->OffsetMax(), _messageList->OffsetMin(),
                     _messageList->OffsetMax(), _header->SizeDelta().y,  _footer->SizeDelta().y};
    _fittedTo = onScreen;
    const Rest& rest = *_rest;
    const float keyboardTop = std::max(0.0f, (DefaultAndroidKeyboardHeight - onScreen.Y) * height / onScreen.Height);
    // Between the list and the header, and the list and the footer.
    const float gaps = (rest.ListMin.y - rest.Footer) + (-rest.ListMax.y - rest.Header);

    float bottom = std::max(rest.PanelMin.y, keyboardTop + _keyboardGap);
    float top = -rest.PanelMax.y, header = rest.Header, footer = rest.Footer;
    const auto list = [&] { return height - top - bottom - header - gaps - footer; };
    if (list() < _minListHeight)
        header = std::min(header, _slimHeaderHeight);
    if (list() < _minListHeight)
        top = std::max(0.0f, top - (_minListHeight - list()));
    if (list() < _minListHeight)
        footer = std::min(footer, _slimFooterHeight);
    if (list() < _minListHeight) {
        // A sliver of a row would only puzzle: the list goes, and the panel, as tall as its header and input, sits on
        // the keyboard; where the screen is shorter than that, the header stays on it and the input goes under.
        const float least = header + gaps + footer;
        bottom = std::min(bottom, height - least);
        top = height - bottom - least;
    }
    Apply(bottom, top, header, footer);
}

void KeyboardShifter::Apply(float bottom, float top, float header, float footer) {
    const Rest& rest = *_rest;
    _chatPanel->SetOffsets({rest.PanelMin.x, bottom}, {rest.PanelMax.x, -top});
    // The header is anchored to the panel's top edge and the footer to its bottom one.
    _header->SetSizeDelta({_header->SizeDelta().x, header});
    _footer->SetSizeDelta({_footer->SizeDelta().x, footer});
    _messageList->SetOffsets({rest.ListMin.x, rest.ListMin.y - rest.Footer + footer},
                             {rest.ListMax.x, rest.ListMax.y + rest.Header - header});
    _characterCount->SetActive(footer >= rest.Footer);
}

void KeyboardShifter::ResetChatPanelPosition() {
    PutBack();
    DeSelectInputField();
}

void KeyboardShifter::OnDisable() {
    // A panel closed with the keyboard up hears of no deselection, and must not open squeezed the next time.
    PutBack();
}

void KeyboardShifter::PutBack() {
    _chatPanelShiftingCompleted = false;
    _isKeyboardWanted = false;
    // The parts may be gone already when the whole chat is destroyed with the keyboard up.
    if (_rest && _header && _messageList && _footer && _characterCount)
        Apply(_rest->PanelMin.y, -_rest->PanelMax.y, _rest->Header, _rest->Footer);
    _rest.reset();
    _chatPanel->SetAnchoredPosition({_chatPanel->AnchoredPosition().x, 0});
}

void KeyboardShifter::DeSelectInputField() {
    engine::EventSystem& events = engine::EventSystem::Current();
    if (!events.IsSelectionChanging())
        events.SetSelected(nullptr);
}

} // namespace velmora
