#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <optional>

namespace velmora::engine {
class SceneObject;
}

namespace velmora {

/// Makes room in the full chat for the soft keyboard once it shows, as a phone's chat does: the header with the close
/// button stays at the top, the input sits on the keyboard and the message list takes what is left. The keyboard's
/// height is not known, so 400 pixels are assumed. Where that leaves the list less than `_minListHeight`, the rest
/// gives way in turn until it has that much: the header slims, the margin above the panel narrows, the counter under
/// the input goes, and last the list itself. A screen too short even for the slim header and the input keeps the header
/// on it and lets the keyboard cover the input. The layout follows the screen while the keyboard is up, and the reset
/// puts everything back as authored.
class KeyboardShifter final : public engine::Component {
public:
    static constexpr int DefaultAndroidKeyboardHeight = 400;
    static constexpr float InvokeKeyboardHeightDelay = 0.25f;

    void OpenKeyboard();
    void ShiftChatPanelUp();
    void ResetChatPanelPosition();
    void DeSelectInputField();
    int GetKeyboardHeight(bool /*includeInput*/) const { return DefaultAndroidKeyboardHeight; }

    void Describe(engine::Fields& f) override;

private:
    /// The panel and its parts as authored, in the panel's parent's units.
    struct Rest {
        engine::Vector2 PanelMin, PanelMax, ListMin, ListMax;
        float Header, Footer;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    engine::Routine ShiftAfterDelay();
    engine::RectTransform* ParentRect() const;
    void FitAboveKeyboard();
    void Apply(float bottom, float top, float header, float footer);
    /// Everything as authored, and the keyboard no longer awaited.
    void PutBack();

    engine::Ref<engine::RectTransform> _chatPanel, _header, _messageList, _footer;
    /// Under the input; it goes with the slim footer.
    engine::Ref<engine::SceneObject> _characterCount;
    /// In canvas units.
    float _keyboardGap = 0, _minListHeight = 0, _slimHeaderHeight = 0, _slimFooterHeight = 0;
    /// Set while the keyboard has the room.
    std::optional<Rest> _rest;
    /// The parent's place on the screen that the room was made for.
    engine::Rect _fittedTo;
    bool _chatPanelShiftingCompleted = false;
    /// From the input's selection to the reset; a keyboard that is still closing does not lift the panel again.
    bool _isKeyboardWanted = false;
};

} // namespace velmora
