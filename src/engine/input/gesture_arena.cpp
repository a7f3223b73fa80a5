/*
 * Turns a frame's touches into reports of competing gestures. BeginFrame closes gaps and sorts by
 * priority, Handle arms recognizers on a press and settles them on a lift, and EndFrame judges the
 * fingers still down. Evaluate gathers verdicts until none changes a state, then drives the
 * running gestures. State, fingers and focus of a recognizer are written from here.
 */
#include "engine/input/gesture_arena.h"

#include <algorithm>

namespace velmora::engine {
namespace {

using State = GestureRecognizerState;

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

} // namespace

GestureArena::~GestureArena() {
    // Clears their arena pointers, so a recognizer that outlives the arena does not call into it
    // later.
    ForEachRecognizer([this](GestureRecognizer& recognizer) { Remove(recognizer); });
}

template <class Visit>
void GestureArena::ForEachRecognizer(Visit visit) {
    // By index: a handler may add and remove recognizers.
    for (size_t i = 0; i < _recognizers.size(); ++i)
        if (_recognizers[i])
            visit(*_recognizers[i]);
}

void GestureArena::Add(GestureRecognizer& recognizer) {
    if (std::exchange(recognizer._arena, this) != this)
        _recognizers.push_back(&recognizer);
}

void GestureArena::Remove(GestureRecognizer& recognizer) {
    // Nulls the slot instead of erasing it: a handler may call this from inside ForEachRecognizer,
    // where an erase would shift the next recognizer past the index.
    std::replace(_recognizers.begin(), _recognizers.end(), &recognizer, static_cast<GestureRecognizer*>(nullptr));
    recognizer._arena = nullptr;
    recognizer._state = State::Possible;
    recognizer._fingers.clear();
}

void GestureArena::BeginFrame(double time, float pixelsPerUnit) {
    _time = time;
    _pixelsPerUnit = pixelsPerUnit;
    std::erase(_recognizers, nullptr);
    const auto comesFirst = [](auto* a, auto* b) { return a->Priority() > b->Priority(); };
    if (!std::ranges::is_sorted(_recognizers, comesFirst))
        std::ranges::stable_sort(_recognizers, comesFirst);
}

void GestureArena::Handle(const Touch& touch, SceneObject* target) {
    if (touch.Phase == TouchPhase::Began) {
        if (!target || (CaptureRule && !CaptureRule(*target)))
            Press(touch);
        return;
    }
    const auto finger = std::ranges::find(_fingers, touch.Finger, &Finger::Id);
    if (finger == _fingers.end())
        return;
    // A move just stores its position and is judged in EndFrame; a lift is judged at once, from
    // this position.
    finger->Position = touch.Position;
    if (touch.Phase != TouchPhase::Moved)
        Lift(touch.Finger, touch.Phase == TouchPhase::Cancelled);
}

void GestureArena::EndFrame() {
    Evaluate(std::nullopt);
}

void GestureArena::Press(const Touch& touch) {
    _fingers.push_back({touch.Finger, touch.Position});
    ForEachRecognizer([&](GestureRecognizer& recognizer) {
        if (recognizer.IsRunning())
            return;
        recognizer._fingers.clear();
        // With two fingers down a one-finger gesture fails, as 2 > 1. With one down a two-finger
        // gesture stays Possible but holds no fingers, so it is not yet undecided.
        recognizer._state = _fingers.size() > recognizer._fingerCount ? State::Failed : State::Possible;
        if (_fingers.size() != recognizer._fingerCount)
            return;
        for (const Finger& finger : _fingers)
            recognizer._fingers.push_back(finger.Id);
        // Read refreshes the focus, so it has to come before the start focus is taken and before
        // OnArmed.
        const auto reading = Read(recognizer);
        recognizer._startFocus = recognizer._focus;
        recognizer._startTime = _time;
        recognizer.OnArmed(reading);
    });
}

void GestureArena::Lift(int finger, bool isCancelled) {
    // Judged while the finger is still listed, because Read looks up its position there. A
    // cancelled touch skips this, so it cannot complete a tap.
    if (!isCancelled)
        Evaluate(finger);
    ForEachRecognizer([&](GestureRecognizer& recognizer) {
        if (!Contains(recognizer._fingers, finger))
            return;
        recognizer._fingers.clear();
        if (recognizer.IsRunning()) {
            recognizer.OnEnd(isCancelled);
            Report(recognizer, State::Ended);
        } else if (recognizer._state == State::Possible) {
            recognizer._state = State::Failed;
        }
    });
    std::erase_if(_fingers, [&](const Finger& down) { return down.Id == finger; });
}

void GestureArena::Evaluate(std::optional<int> lifting) {
    using Verdict = GestureRecognizer::Verdict;
    const auto isConcerned = [&](const GestureRecognizer& recognizer) {
        return !lifting || Contains(recognizer._fingers, *lifting);
    };

    // A verdict can end another recognizer's wait, which must not cost that one a frame.
    for (bool isSettled = false; !std::exchange(isSettled, true);) {
        // Say a pan waits for a swipe listed after it: in the pass where the swipe fails the pan
        // is still held back, and the next pass lets it begin. The loop ends because a verdict
        // takes its recognizer out of the undecided.
        ForEachRecognizer([&](GestureRecognizer& recognizer) {
            if (!recognizer.IsUndecided() || !isConcerned(recognizer))
                return;
            const auto reading = Read(recognizer);
            const Verdict verdict =
                IsBlocked(recognizer) ? Verdict::Fail : recognizer.Judge(reading, lifting.has_value());
            if (verdict == Verdict::Undecided || (verdict != Verdict::Fail && IsWaiting(recognizer)))
                return;
            isSettled = false;
            if (verdict == Verdict::Begin)
                recognizer.OnBegin(reading);
            if (verdict == Verdict::Fail)
                recognizer._state = State::Failed;
            else
                Win(recognizer, verdict == Verdict::Begin ? State::Began : State::Ended);
        });
    }

    // Includes gestures begun just above, so Began and the first Executing share a frame. On a
    // lift, the last movement is reported before Ended.
    ForEachRecognizer([&](GestureRecognizer& recognizer) {
        if (!recognizer.IsRunning() || !isConcerned(recognizer))
            return;
        recognizer.OnExecute(Read(recognizer));
        Report(recognizer, State::Executing);
    });
}

bool GestureArena::IsBlocked(const GestureRecognizer& recognizer) const {
    return std::ranges::any_of(_recognizers, [&](const GestureRecognizer* other) {
        return other && other->IsRunning() && !other->LeavesRoomFor(recognizer);
    });
}

bool GestureArena::IsWaiting(const GestureRecognizer& recognizer) const {
    return std::ranges::any_of(_recognizers, [&](const GestureRecognizer* other) {
        // An awaited gesture holds this one back just while it is undecided in this arena; a
        // two-finger gesture with one finger down does not.
        return other && other->IsUndecided() && Contains(recognizer._awaited, other);
    });
}

void GestureArena::Win(GestureRecognizer& winner, State state) {
    ForEachRecognizer([&](GestureRecognizer& other) {
        // Rivals fail before the winner reports, so its handlers find them settled.
        if (&other != &winner && other.IsUndecided() && !winner.LeavesRoomFor(other))
            other._state = State::Failed;
    });
    Report(winner, state);
}

void GestureArena::Report(GestureRecognizer& recognizer, State state) {
    recognizer._state = state;
    recognizer.StateUpdated.RaiseGuarded(recognizer);
}

GestureRecognizer::Reading GestureArena::Read(GestureRecognizer& recognizer) {
    // The returned span points into this shared buffer and lasts until the next Read. The
    // recognizer must hold at least one finger, and its fingers must still be in _fingers.
    _positions.clear();
    Vector2 sum{};
    for (const int id : recognizer._fingers)
        sum += _positions.emplace_back(std::ranges::find(_fingers, id, &Finger::Id)->Position);
    recognizer._focus = sum / static_cast<float>(_positions.size());
    return {_positions, _time, _pixelsPerUnit};
}

} // namespace velmora::engine
