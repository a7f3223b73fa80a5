/*
 * Animates the scale of a popup's content between 0 and 1, and in the second effect the alpha of
 * its canvas group too. Each hook returns the playing animation as its task, so whoever awaits the
 * hook waits for the animation.
 */
#include "ui/popups/scale_effects.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "ui/popups/popup_view.h"

namespace velmora {

engine::Task<> ScaleEffect::OnActivatedAsync(bool, View view, engine::CancellationToken token) {
    view->ContentTransform().SetLocalScale(engine::Vector3(0));
    return engine::TweenLocalScale(view->ContentTransform(), engine::Vector3(1), DurationS).PlayAsync(std::move(token));
}

engine::Task<> ScaleEffect::OnDeactivatingAsync(bool, View view, engine::CancellationToken token) {
    // Sets no start value, so the content shrinks from whatever scale it has.
    return engine::TweenLocalScale(view->ContentTransform(), engine::Vector3(0), DurationS).PlayAsync(std::move(token));
}

engine::Task<> SmoothScaleEffect::OnActivatedAsync(bool, View view, engine::CancellationToken token) {
    view->ContentTransform().SetLocalScale(engine::Vector3(0));
    return PlayTo(1, *view, std::move(token));
}

engine::Task<> SmoothScaleEffect::OnDeactivatingAsync(bool, View view, engine::CancellationToken token) {
    return PlayTo(0, *view, std::move(token));
}

engine::Task<> SmoothScaleEffect::PlayTo(float shown, IPopUpView& view, engine::CancellationToken token) const {
    engine::RectTransform& content = view.ContentTransform();
    const engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenLocalScale(content, engine::Vector3(shown), _durationS));
    if (const auto group = content.Owner().GetComponent<engine::CanvasGroup>()) {
        // Starts at the opposite of the target: 0 when `shown` is 1, and 1 when it is 0.
        group->SetAlpha(1 - shown);
        // Inserted at time 0, so the fade runs alongside the scaling, not after it.
        sequence.Insert(0, engine::TweenAlpha(*group, shown, _durationS));
    }
    return sequence.PlayAsync(std::move(token));
}

} // namespace velmora
