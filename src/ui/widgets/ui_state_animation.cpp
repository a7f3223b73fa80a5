/*
 * Plays a clip as the view comes in or goes out, with `_isShown` recording the latest wish and
 * `SetVisible` carrying it out.
 */
#include "ui/widgets/ui_state_animation.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/animation.h"

namespace velmora {

VELMORA_COMPONENT(UiStateAnimation);

void UiStateAnimation::OnCreate() {
    if (!_isShown)
        SetVisible(false);
}

engine::Task<> UiStateAnimation::PlayIntro() {
    // Set before anything else, because activating the object may run `OnCreate`, and stopping an
    // outro lets its task go on; both hide the view if this is still false.
    _isShown = true;
    SetVisible(true);
    co_await Play(_intro);
}

engine::Task<> UiStateAnimation::PlayOutro() {
    _isShown = false;
    co_await Play(_outro);
    // A later intro may have come in meanwhile.
    if (!_isShown)
        SetVisible(false);
}

void UiStateAnimation::Hide() {
    _isShown = false;
    _playback.Kill();
    SetVisible(false);
}

engine::Task<> UiStateAnimation::Play(engine::AnimationClipPtr clip) {
    _playback.Kill();
    _playback = engine::PlayClip(*this, std::move(clip));
    // A handle of its own, since a later `Play` replaces the field during the wait.
    const engine::Tween playback = _playback;
    co_await playback.PlayAsync();
}

void UiStateAnimation::SetVisible(bool visible) {
    if (const engine::Ref<engine::Canvas> canvas = Owner().GetComponent<engine::Canvas>())
        canvas->SetEnabled(visible);
    else
        Owner().SetActive(visible);
}

} // namespace velmora
