#pragma once

#include "engine/base/event.h"
#include "engine/canvas/selectable.h"

#include <string>

namespace velmora::engine {

class Graphic;
class Text;
enum class Key;

/// One line of text that the player edits for as long as the field is the selection. It asks the host for the soft
/// keyboard meanwhile. Enter submits and gives up the selection; Escape only gives it up. Every event carries the text.
///
/// Fields: those of `Selectable`, "text", "limit" (0: none; in UTF-16 units, on what is typed), "label" (a plain `Text`
/// that does not wrap and fills a masked parent, in which it is scrolled), "caret" (a graphic that is the label's
/// child), and optionally "placeholder" (a `Text`, shown while the field is empty) and "focusRing" (a graphic, shown
/// while it is edited). See views/common/input_field.
class InputField final : public Selectable {
public:
    InputField() : Selectable(PressFeedback::None) {}

    /// Inside the call that changed the text, whether typed or set.
    Event<std::string> ValueChangedEvent;
    Event<std::string> SelectEvent;
    Event<std::string> SubmitEvent;
    /// These two follow each other when the selection moves away, but not when the field is disabled.
    Event<std::string> EndEditEvent, DeselectEvent;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetCharacterLimit(int utf16Units) { _limit = utf16Units; }
    /// Empty when the field has none.
    const Ref<Text>& Placeholder() const { return _placeholder; }
    bool IsEditing() const { return _editing; }

    void Describe(Fields& f) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnTyped(const std::string& typed);
    void OnKey(Key key);
    void Submit();
    /// Replaces the code points from `begin` to `end`, and puts the caret after the new ones.
    void Replace(size_t begin, size_t end, std::u32string_view text);
    void MoveCaret(size_t index);
    void StopEditing();
    void Show();
    void ScrollToCaret();

    std::string _text;
    int _limit = 0;
    Ref<Text> _label, _placeholder;
    Ref<Graphic> _caret, _focusRing;

    bool _editing = false, _askedForKeyboard = false;
    /// In code points.
    size_t _caretIndex = 0;
    double _caretMovedAt = 0;
};

} // namespace velmora::engine
