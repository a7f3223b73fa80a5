#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"
#include "engine/tween/tween.h"

namespace velmora {

/// A view that comes in and goes out with a clip each way. Out, it is hidden: its canvas is disabled when its object
/// has one, and otherwise its object is inactive. It starts out.
///
///     co_await _processUI->PlayIntro();
///     ... co_await engine::Delay(_processUI->OutroDuration()) ...
///
/// Authored as {"intro": "clips/ui/pop_in", "outro": "clips/ui/pop_out"}; either may be left out, and that way then
/// takes no time. A new intro or outro stops the one that is playing, and the task of the stopped one ends too.
class UiStateAnimation final : public engine::Component {
public:
    /// Shows the view and plays the intro; ends when it has played.
    engine::Task<> PlayIntro();
    /// Plays the outro and then hides the view.
    engine::Task<> PlayOutro();
    /// Hides it at once.
    void Hide();

    /// In or coming in.
    bool IsShown() const { return _isShown; }
    float IntroDuration() const { return _intro ? _intro->Length() : 0; }
    float OutroDuration() const { return _outro ? _outro->Length() : 0; }

    void Describe(engine::Fields& f) override { f("intro", _intro)("outro", _outro); }

private:
    void OnCreate() override;
    void SetVisible(bool visible);
    engine::Task<> Play(engine::AnimationClipPtr clip);

    engine::AnimationClipPtr _intro, _outro;
    engine::Tween _playback;
    bool _isShown = false;
};

} // namespace velmora
