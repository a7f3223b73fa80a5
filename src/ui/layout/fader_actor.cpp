/*
 * Fades a dark image in and out, with one tween at a time and no counting.
 */
#include "ui/layout/fader_actor.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(FaderActor);

void FaderActor::OnCreate() {
    auto& fade = Owner().RequireComponent<engine::Image>();
    fade.SetAlpha(0);
    fade.SetRaycastTarget(true);
}

engine::Task<> FaderActor::Show() {
    // Each `Show` starts from transparent, while `Hide` fades from whatever alpha the image has
    // reached.
    Owner().RequireComponent<engine::Image>().SetAlpha(0);
    return FadeTo(_fadeAlpha);
}

engine::Task<> FaderActor::FadeTo(float alpha) {
    _fadeTweener.Kill();
    _fadeTweener = engine::TweenAlpha(Owner().RequireComponent<engine::Image>(), alpha, _durationInSeconds);
    return _fadeTweener.PlayAsync();
}

} // namespace velmora
