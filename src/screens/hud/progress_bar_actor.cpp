/*
 * Fades a scrollbar in on demand and out again after a quiet spell. Each Show moves the deadline
 * in _hideDelay, and a single waiting WaitAndHide follows it. _isShowed stays set until a fade-out
 * has ended, which is why a Show during one does not fade in again.
 */
#include "screens/hud/progress_bar_actor.h"

#include "engine/async/wait.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scrollbar.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(GalleryProgressBarPanelActor);

void GalleryProgressBarPanelActor::Describe(engine::Fields& f) {
    f("_canvasGroup", _canvasGroup)("_scrollbar", _scrollbar);
}

float GalleryProgressBarPanelActor::Progress() const {
    return _scrollbar->Value();
}

void GalleryProgressBarPanelActor::SetProgress(float progress) {
    _scrollbar->SetValue(progress);
}

float GalleryProgressBarPanelActor::Size() const {
    return _scrollbar->Size();
}

void GalleryProgressBarPanelActor::SetSize(float size) {
    // A handle of full length would leave no track to see: 1 or more becomes 0.9, while 0.25
    // stays.
    _scrollbar->SetSize(size >= 1 ? 0.9f : size);
}

bool GalleryProgressBarPanelActor::Visible() const {
    return Owner().IsActiveSelf();
}

void GalleryProgressBarPanelActor::OnUpdate() {
    _currentTime = engine::Time::UnscaledNow();
}

void GalleryProgressBarPanelActor::Show(float duration) {
    if (_isShowed) {
        WaitAndHide(duration).Forget();
        return;
    }
    _isShowed = true;
    SetActive(true);
    _fade.Kill();
    _fade = engine::TweenAlpha(*_canvasGroup, 1, duration).SetTarget(*this);
    _fade.OnComplete([this, duration] { WaitAndHide(duration).Forget(); });
}

engine::Task<> GalleryProgressBarPanelActor::WaitAndHide(float duration) {
    // A deadline above 0 means that another call is already waiting, so this one only moves the
    // deadline.
    const bool isWaiting = _hideDelay > 0;
    _hideDelay = _currentTime + HideDelay;
    if (isWaiting)
        co_return;
    // Checked again after each delay. With calls at 10 and 10.4 the deadline goes from 11 to 11.4,
    // so the wait that ends at 11 goes on for another 0.4.
    while (_isShowed && _currentTime < _hideDelay)
        co_await engine::Delay(static_cast<float>(_hideDelay - _currentTime));
    _hideDelay = 0;
    if (_isShowed)
        Hide(duration);
}

void GalleryProgressBarPanelActor::Hide(float duration) {
    _fade.Kill();
    if (duration > 0) {
        _fade = engine::TweenAlpha(*_canvasGroup, 0, duration).SetTarget(*this).OnComplete([this] { OnHidden(); });
        return;
    }
    // Drops the pending deadline, and OnHidden clears _isShowed, which ends the loop of a waiting
    // WaitAndHide.
    _hideDelay = 0;
    _canvasGroup->SetAlpha(0);
    OnHidden();
}

void GalleryProgressBarPanelActor::OnHidden() {
    _isShowed = false;
    SetActive(false);
}

} // namespace velmora
