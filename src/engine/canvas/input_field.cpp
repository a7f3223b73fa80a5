/*
 * Edits one line of text while the field is selected. Selection subscribes to typed text and keys
 * and asks for the keyboard; deselecting and disabling both undo this through `StopEditing`.
 * Changes go through `SetText` or `Replace`, which store the text, move the caret and only then
 * raise `ValueChangedEvent`. The caret index counts code points while the text is UTF-8, so edits
 * decode and encode it. Where work follows an event, a `Ref` to the field shows whether a handler
 * has destroyed it.
 */
#include "engine/canvas/input_field.h"

#include "engine/async/frame_loop.h"
#include "engine/base/platform.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace velmora::engine {
namespace {

// A full period; the caret shows during its first half.
constexpr double BlinkSeconds = 1.06;

/// Pasted line breaks become spaces; other control characters are dropped.
std::string AsOneLine(std::string_view text) {
    // A carriage return is dropped and a line feed becomes a space, so the pair of them leaves one
    // space and not two.
    std::u32string line;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c >= ' ' && (c < 0x7F || c >= 0xA0) && c != U'\u2028' && c != U'\u2029')
            line += c;
        else if (c != '\r' && IsWhiteSpace(c))
            line += U' ';
    }
    return EncodeUtf8(line);
}

} // namespace

VELMORA_COMPONENT(InputField);

void InputField::Describe(Fields& f) {
    Selectable::Describe(f);
    f("text", _text)("limit", _limit)("label", _label)("caret", _caret);
    f.Optional("placeholder", _placeholder).Optional("focusRing", _focusRing);
}

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    // The old index might lie beyond the end of the new text.
    MoveCaret(DecodeUtf8(_text).size());
    ValueChangedEvent.Raise(_text);
}

void InputField::OnPointerDown(PointerEvent& event) {
    const Ref<InputField> self(this);
    Selectable::OnPointerDown(event);
    if (!self || !_editing)
        return;
    // Scrolling moves the label itself, so a point in the label's own space already allows for it.
    MoveCaret(_label->CaretIndexAt(_label->Transform().InverseTransformPoint({event.Position, 0})));
    // The player may have put the keyboard away without leaving the field.
    if (!Host().IsKeyboardVisible())
        Host().ShowKeyboard(true);
}

void InputField::OnSelect() {
    // Set before `MoveCaret`, whose call to `Show` draws the caret and focus ring only while
    // editing.
    _editing = true;
    Global<Input>().TextEvent.AddUnique(this, &InputField::OnTyped);
    Global<Input>().KeyEvent.AddUnique(this, &InputField::OnKey);
    MoveCaret(DecodeUtf8(_text).size());

    // A handler may hide the field, and then the keyboard should not flash up.
    const Ref<InputField> self(this);
    SelectEvent.Raise(_text);
    if (self && _editing) {
        // Remembered so that `StopEditing` hides the keyboard only if this field asked for it.
        _askedForKeyboard = true;
        Host().ShowKeyboard(true);
    }
}

void InputField::OnDeselect() {
    StopEditing();
    const Ref<InputField> self(this);
    EndEditEvent.Raise(_text);
    if (self)
        DeselectEvent.Raise(_text);
}

void InputField::OnDisable() {
    StopEditing();
    Selectable::OnDisable();
}

void InputField::StopEditing() {
    // Deselecting and disabling may both come here; the exchange lets only the first do the work.
    if (!std::exchange(_editing, false))
        return;
    if (Input* input = FindGlobal<Input>()) {
        input->TextEvent.RemoveAll(this);
        input->KeyEvent.RemoveAll(this);
    }
    if (std::exchange(_askedForKeyboard, false))
        Host().ShowKeyboard(false);
    Show();
}

void InputField::OnTyped(const std::string& typed) {
    if (!AcceptsInput())
        return;
    std::string text = AsOneLine(typed);
    // The limit counts UTF-16 units, and zero or less means none. With a limit of 10 and 8 in use,
    // 2 are left; a text already over the limit leaves 0, where a plain unsigned subtraction would
    // wrap round.
    if (const auto limit = static_cast<size_t>(_limit); _limit > 0)
        text = TruncateUtf16(text, limit - std::min(limit, Utf16Length(_text)));
    Replace(_caretIndex, _caretIndex, DecodeUtf8(text));
}

void InputField::OnKey(Key key) {
    if (!AcceptsInput())
        return;
    const std::u32string points = DecodeUtf8(_text);
    const size_t previous = PreviousCharacterStart(points, _caretIndex), next = CharacterEnd(points, _caretIndex);
    switch (key) {
    case Key::Backspace: return Replace(previous, _caretIndex, {});
    case Key::Delete: return Replace(_caretIndex, next, {});
    case Key::Left: return MoveCaret(previous);
    case Key::Right: return MoveCaret(next);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(points.size());
    case Key::Enter: return Submit();
    // Gives up the selection but not the text: what was typed stays.
    case Key::Escape: return EventSystem::Current().SetSelected(nullptr);
    default: return;
    }
}

void InputField::Submit() {
    const Ref<InputField> self(this);
    SubmitEvent.Raise(_text);
    // A handler may have moved the selection elsewhere already, and that newer choice must stand.
    if (self && IsSelected())
        EventSystem::Current().SetSelected(nullptr);
}

void InputField::Replace(size_t begin, size_t end, std::u32string_view text) {
    // Typed text that the limit cut down to nothing ends here, without an event.
    if (begin == end && text.empty())
        return;
    _text = EncodeUtf8(DecodeUtf8(_text).replace(begin, end - begin, text));
    MoveCaret(begin + text.size());
    ValueChangedEvent.Raise(_text);
}

void InputField::MoveCaret(size_t index) {
    _caretIndex = index;
    // Restarts the blink, so the caret is visible right after each move.
    _caretMovedAt = Time::UnscaledNow();
    Show();
}

void InputField::OnLateUpdate() {
    // The blink needs a refresh every frame; otherwise `Show` runs only on changes.
    if (_editing)
        Show();
}

void InputField::Show() {
    _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetEnabled(_text.empty());
    if (_focusRing)
        _focusRing->SetEnabled(_editing);
    _caret->SetEnabled(_editing && std::fmod(Time::UnscaledNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
    ScrollToCaret();
}

void InputField::ScrollToCaret() {
    engine::RectTransform& label = _label->RectTransform();
    // Outside editing the start of the text counts as the caret, which scrolls a long text back to
    // its beginning.
    const Vector2 caret = _label->CaretPosition(_editing ? _caretIndex : 0);
    _caret->Transform().SetLocalPosition({caret, 0});

    // As little as keeps the caret in view, and never so far that room is left empty after the text.
    const Rect box = label.Rect();
    // The first term is the present scroll, the second the least that brings the caret inside the
    // right edge. For a box from 0 to 100, no scroll yet, the caret at 130 and a text 150 wide,
    // this gives 30. The next line caps it at 130, so the caret does not leave on the left, and at
    // 50, where the text ends; 30 stands.
    const float keptInView = std::max(-label.AnchoredPosition().x, caret.x - box.Max().x);
    const float scroll = std::max(0.0f, std::min({keptInView, caret.x - box.X, _label->PreferredWidth() - box.Width}));
    label.SetAnchoredPosition({-scroll, label.AnchoredPosition().y});
}

} // namespace velmora::engine
