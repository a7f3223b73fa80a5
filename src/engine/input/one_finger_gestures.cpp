#include "engine/input/one_finger_gestures.h"

#include <cmath>

namespace velmora::engine {
namespace {

/// Frame times are sums of floats: eighteen sixtieths have to count as 0.3 s.
constexpr double kTimeTolerance = 1e-4;
/// Velocity is averaged over this time, which evens out the jitter between touch and frame rates.
constexpr double kVelocityWindow = 0.1;
/// A finger that has not moved for this long has stopped.
constexpr double kRestTime = 0.06;
/// A resting finger trembles by less than this, so a shorter way tells no direction.
constexpr float kTrembleUnits = 0.06f;

} // namespace

auto TapGestureRecognizer::Judge(const Reading& now, bool isLifting) -> Verdict {
    if (UnitsMoved(now) > ThresholdUnits)
        return Verdict::Fail;
    return isLifting ? Verdict::Recognize : Verdict::Undecided;
}

auto LongPressGestureRecognizer::Judge(const Reading& now, bool isLifting) -> Verdict {
    if (isLifting || UnitsMoved(now) > ThresholdUnits)
        return Verdict::Fail;
    return now.Time - StartTime() + kTimeTolerance >= MinimumDurationSeconds ? Verdict::Begin : Verdict::Undecided;
}

bool LongPressGestureRecognizer::LeavesRoomFor(const GestureRecognizer& other) const {
    return dynamic_cast<const PanGestureRecognizer*>(&other) || GestureRecognizer::LeavesRoomFor(other);
}

void PanGestureRecognizer::OnArmed(const Reading& now) {
    _samples.assign(1, {now.Time, Focus()});
    _delta = _velocity = {};
}

auto PanGestureRecognizer::Judge(const Reading& now, bool) -> Verdict {
    MeasureVelocity(now.Time);
    return UnitsMoved(now) > ThresholdUnits ? Verdict::Begin : Verdict::Undecided;
}

void PanGestureRecognizer::OnBegin(const Reading& now) {
    _reported = glm::mix(StartFocus(), Focus(), ThresholdUnits / UnitsMoved(now));
}

void PanGestureRecognizer::OnExecute(const Reading& now) {
    MeasureVelocity(now.Time);
    _delta = Focus() - _reported;
    _reported = Focus();
}

void PanGestureRecognizer::OnEnd(bool isCancelled) {
    _delta = {};
    if (isCancelled)
        _velocity = {};
}

void PanGestureRecognizer::MeasureVelocity(double time) {
    if (time > _samples.back().Time)
        _samples.push_back({time, Focus()});
    _samples.back().Position = Focus();
    while (_samples.size() > 3 && time - _samples.front().Time > kVelocityWindow + kTimeTolerance)
        _samples.erase(_samples.begin());

    // A lift arrives a frame or two after the last move; those frames must not brake the fling.
    size_t arrival = _samples.size() - 1;
    while (arrival > 0 && _samples[arrival - 1].Position == Focus())
        --arrival;
    const bool hasStopped = arrival + 2 < _samples.size() && time - _samples[arrival].Time > kRestTime;
    const auto duration = static_cast<float>(_samples[arrival].Time - _samples.front().Time);
    _velocity = arrival == 0 || hasStopped ? Vector2{} : (Focus() - _samples.front().Position) / duration;
}

void SwipeGestureRecognizer::OnArmed(const Reading& now) {
    _endDirection = SwipeGestureRecognizerDirection::None;
    _lastRestTime = now.Time;
}

auto SwipeGestureRecognizer::Judge(const Reading& now, bool isLifting) -> Verdict {
    const Vector2 way = (Focus() - StartFocus()) / now.PixelsPerUnit;
    if (glm::length(way) < kTrembleUnits) {
        _lastRestTime = now.Time;
        return Verdict::Undecided;
    }
    const double allowedTime = MinimumDistanceUnits / MinimumSpeedUnits;
    if (std::abs(way.x) >= std::abs(way.y) || now.Time - _lastRestTime > allowedTime)
        return Verdict::Fail;
    if (std::abs(way.y) < MinimumDistanceUnits)
        return isLifting ? Verdict::Fail : Verdict::Undecided;
    _endDirection = way.y > 0 ? SwipeGestureRecognizerDirection::Up : SwipeGestureRecognizerDirection::Down;
    return Verdict::Recognize;
}

} // namespace velmora::engine
