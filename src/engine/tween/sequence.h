#pragma once

#include "engine/tween/tween.h"

namespace velmora::engine {

/// Tweens on a common time line. It waits for `Play` or `PlayAsync`. A tween that is added belongs to it from then on,
/// reads its start value when its time comes, and has its own ease and callbacks; killing that one drops it alone.
/// The sequence dies with any of their targets.
///
///     Sequence show = Sequence::Create();
///     show.Append(TweenLocalScale(content, Vector3(1), 0.3f)).Join(TweenAlpha(group, 1, 0.3f));
///     co_await show.PlayAsync(token);
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;
    static Sequence Create();

    Sequence Insert(float time, const Tween& tween) const;
    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was added last.
    Sequence Join(const Tween& tween) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

} // namespace velmora::engine
