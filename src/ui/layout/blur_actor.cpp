/*
 * Fades the blur in for the first `Show` and out for the last `Hide`, with a counter between them.
 */
#include "ui/layout/blur_actor.h"

#include "engine/canvas/blur_image.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(BlurActor);

void BlurActor::OnCreate() {
    Owner().RequireComponent<engine::BlurImage>().SetRaycastTarget(false);
}

engine::Task<> BlurActor::Show() {
    if (_counter++ == 0)
        FadeTo(_fadeAlpha);
    return _fadeTweener.PlayAsync();
}

engine::Task<> BlurActor::Hide() {
    // With two shown, the first `Hide` only lowers the count to 1, and the blur stays.
    if (_counter-- == 1)
        FadeTo(0);
    return _fadeTweener.PlayAsync();
}

void BlurActor::FadeTo(float alpha) {
    _fadeTweener.Kill();
    _fadeTweener = engine::TweenAlpha(Owner().RequireComponent<engine::BlurImage>(), alpha, _durationS);
}

} // namespace velmora
