/*
 * Builds a time line out of a TweenState whose children are the states of other tweens, ordered by
 * start. The adding methods all end in Insert, which takes the tween over and stretches the
 * duration. The handles they return share one state, so calls can be chained.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/tween_state.h"

#include <algorithm>

namespace velmora::engine {

Sequence Sequence::Create() {
    Sequence sequence;
    sequence._state = std::make_shared<TweenState>();
    return sequence;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (!*this) {
        // A tween may already be playing when it is handed over; with no living sequence to own
        // it, it would go on alone.
        tween.Kill();
    } else if (tween) {
        if (tween._state->IsNested || tween._state->Loops == Endless)
            throw InvalidOperation("A sequence takes only tweens that end and belong to no other.");
        // Marks the tween so that the tweener stops advancing it and drops it from its list.
        tween._state->IsNested = true;
        const float start = _state->LastChildStart = time > 0 ? time : 0;
        auto& children = _state->Children;
        // The upper bound puts a child behind those with the same start, so they keep the order in
        // which they were added.
        children.insert(std::ranges::upper_bound(children, start, {}, &TweenState::Child::Start),
                        {start, tween._state});
        // A child that ends earlier changes nothing: 0.2 s inserted at 0.5 s makes a 0.3 s
        // sequence last 0.7 s, but a 1 s sequence stays at 1 s.
        _state->Duration = std::max(_state->Duration, start + tween._state->TotalDuration());
    }
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(Duration(), tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(_state ? _state->LastChildStart : 0, tween);
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    // A callback is an empty sequence of no length that completes as soon as its time comes.
    return Insert(time, Create().OnComplete(std::move(callback)));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return InsertCallback(Duration(), std::move(callback));
}

} // namespace velmora::engine
