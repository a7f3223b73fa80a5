#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer.h"

namespace velmora::engine {

enum class PressFeedback {
    /// The control and all below it darken and shrink a little. Its transform is not touched.
    Shrink,
    /// They only darken.
    Darken,
    None,
};

/// The base of the controls. It takes the touches on its rect, with or without a graphic, and becomes the selection
/// when it is pressed. An override of a hook or handler calls the one here too.
///
/// Fields: "interactable" (true), "feedback" ("Shrink"), "disabledAlpha" (0.4, while not interactable),
/// "touchPadding" (0; [left, bottom, right, top] or one number, by which the touch area exceeds the rect).
class Selectable : public CanvasComponent,
                   public IPointerPressHandler,
                   public IPointerHoverHandler,
                   public ISelectHandler {
public:
    /// The control's own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { ChangeLook(_interactable, interactable); }
    /// Whether it is active, enabled and interactable, and no group above it says otherwise.
    bool AcceptsInput() const;
    bool IsPressed() const { return _held && _hovered; }
    bool IsSelected() const;
    void Select();

    void Describe(Fields& f) override;
    void Contribute(CanvasNode& node) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    explicit Selectable(PressFeedback feedback = PressFeedback::Shrink) : _feedback(feedback) {}

    /// Gives up the selection, without `OnDeselect`: a disabled component hears nothing.
    void OnDisable() override;

private:
    void FadeFeedback();

    bool _interactable = true;
    PressFeedback _feedback;
    float _disabledAlpha = 0.4f;
    Vector4 _touchPadding{};

    int _finger = 0;
    bool _held = false, _hovered = false;
    /// How much of the feedback shows, from 0 to 1.
    float _pressure = 0;
};

} // namespace velmora::engine
