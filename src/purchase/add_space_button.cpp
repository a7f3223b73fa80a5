/*
 * Slides the button between its authored place and a hidden one, and keeps its look in step with
 * the purchase. `OnStart` subscribes to the space counts and the progress toggle, then
 * `TakeLayout` measures the button. `Show` and `Hide` wait for that measurement and share
 * `MoveTo`, which replaces the slide under way.
 */
#include "purchase/add_space_button.h"

#include "engine/async/wait.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"
#include "purchase/add_space.h"
#include "purchase/add_space_controller.h"

namespace velmora {

VELMORA_COMPONENT(AddSpaceButton);

namespace {

constexpr float SlideSeconds = 0.25f;

} // namespace

engine::Event<>& AddSpaceButton::ClickEvent() const {
    return _button->ClickEvent;
}

void AddSpaceButton::OnStart() {
    _addSpaceController->SpaceStateUpdated.Add(this, &AddSpaceButton::OnSpaceUpdated);
    _addSpace->OnProcessToggled.Add(this, &AddSpaceButton::OnProcessToggled);
    TakeLayout().Forget();
}

void AddSpaceButton::OnDestroy() {
    if (_addSpaceController)
        _addSpaceController->SpaceStateUpdated.RemoveAll(this);
    if (_addSpace)
        _addSpace->OnProcessToggled.RemoveAll(this);
}

engine::Task<> AddSpaceButton::TakeLayout() {
    // The layout has placed the button by the end of the frame.
    co_await engine::Yield(engine::Phase::EndOfFrame);
    // Kept against the anchors, so that it holds after a turn or a new safe area.
    _defaultPosition = RectTransform().AnchoredPosition();
    _width = RectTransform().Rect().Width;
    // Set after the position and the width, since `Show` and `Hide` wait on this flag and then
    // read them.
    _layoutIsReady = true;
    co_await Hide(false);
}

engine::Task<> AddSpaceButton::Show(bool animated) {
    _isShown = true;
    OwnCanvas().SetEnabled(true);
    co_await engine::WaitUntil([this] { return _layoutIsReady; });
    SetButtonStatus();
    co_await MoveTo(_defaultPosition, animated);
}

engine::Task<> AddSpaceButton::Hide(bool animated) {
    _isShown = false;
    co_await engine::WaitUntil([this] { return _layoutIsReady; });
    // An authored x of -20 and a width of 200 give a hidden x of 180.
    co_await MoveTo(_defaultPosition + engine::Vector2(_width, 0), animated);
    // A `Show` during the slide has set the flag again, and its canvas must stay on.
    if (!_isShown)
        OwnCanvas().SetEnabled(false);
}

engine::Task<> AddSpaceButton::MoveTo(engine::Vector2 position, bool animated) {
    // Also ahead of a jump, or the running slide would go on moving the button away from
    // `position`.
    _tweener.Kill();
    if (!animated) {
        RectTransform().SetAnchoredPosition(position);
        co_return;
    }
    _tweener = engine::TweenAnchoredPosition(RectTransform(), position, SlideSeconds);
    // Awaits a copy, because a later `MoveTo` assigns `_tweener` while this one is suspended.
    const engine::Tween slide = _tweener;
    co_await slide.PlayAsync();
}

void AddSpaceButton::SetButtonStatus() {
    // Both purchase flags count, as a request can outlive its progress display. The size flag
    // starts false, so the button stays greyed out until the first counts arrive.
    const bool interactable = _isSizeBelowLimit && !_addSpace->IsProcessShowing() && !_addSpace->IsPurchasing();
    _button->SetInteractable(interactable);
    _addSpaceImage->SetSprite(interactable ? _addSpaceIcon : _addSpaceIconGreyedOut);
    _addSpaceText->SetText(interactable ? "Add\nSpace" : "Adding\nSpace...");
}

void AddSpaceButton::OnSpaceUpdated(int current, int max) {
    _isSizeBelowLimit = current < max;
    SetButtonStatus();
}

engine::Canvas& AddSpaceButton::OwnCanvas() {
    if (!_canvas)
        _canvas = &Owner().RequireComponent<engine::Canvas>();
    return *_canvas;
}

void AddSpaceButton::Describe(engine::Fields& f) {
    f("_button", _button)("_addSpaceController", _addSpaceController)("_addSpace", _addSpace);
    f.Required("_addSpaceIcon", _addSpaceIcon).Required("_addSpaceIconGreyedOut", _addSpaceIconGreyedOut);
    f("_addSpaceImage", _addSpaceImage)("_addSpaceText", _addSpaceText);
}

} // namespace velmora
