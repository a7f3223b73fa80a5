/*
 * Measures how the line between two fingers stretches and swings, for scaling and rotating. Until
 * a gesture begins, _line is the line at arming, against which Judge measures; OnBegin moves it
 * forward to about the threshold, and from then on OnExecute reports steps from it and replaces
 * it.
 */
#include "engine/input/two_finger_gestures.h"

#include <cmath>

namespace velmora::engine {
namespace {

/// Fingers closer than this give neither a ratio nor a direction that could be trusted.
constexpr float kShortestLineUnits = 0.05f;
/// Fingers far apart swing a long way for an angle that the player did not mean.
constexpr float kSmallestTurnRadians = glm::radians(6.0f);

Vector2 Line(std::span<const Vector2> fingers) {
    return fingers[1] - fingers[0];
}

float Angle(Vector2 from, Vector2 to) {
    // Signed, from -pi to pi: from (1, 0) to (0, 1) the cross product is 1 and the dot product 0,
    // which gives +90 degrees.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

} // namespace

float TwoFingerGestureRecognizer::UnitsStretched(const Reading& now) const {
    return (glm::length(Line(now.Fingers)) - glm::length(_line)) / now.PixelsPerUnit;
}

float TwoFingerGestureRecognizer::UnitsSwung(const Reading& now) const {
    // Arc length: half a radian on a line of 2 units is 1 unit.
    return Angle(_line, Line(now.Fingers)) * glm::length(_line) / now.PixelsPerUnit;
}

void TwoFingerGestureRecognizer::OnArmed(const Reading& now) {
    _line = Line(now.Fingers);
}

void TwoFingerGestureRecognizer::OnBegin(const Reading& now) {
    // As with a pan, the way to the threshold is left out.
    const float way = std::max(std::abs(UnitsStretched(now)), std::abs(UnitsSwung(now)));
    // A threshold of 0.15 and a way of 0.2 give 0.75, which leaves a quarter of the change for the
    // first step.
    const float share = way > 0 ? Clamp01(ThresholdUnits / way) : 1;
    const Vector2 line = Line(now.Fingers);
    const float heading = Angle({1, 0}, _line) + Angle(_line, line) * share;
    // Heading and length are blended apart, as blending the end points would shorten a line that
    // only turns.
    _line = Vector2{std::cos(heading), std::sin(heading)} * Lerp(glm::length(_line), glm::length(line), share);
}

void TwoFingerGestureRecognizer::OnExecute(const Reading& now) {
    const Vector2 line = Line(now.Fingers);
    const float shortest = kShortestLineUnits * now.PixelsPerUnit;
    const bool isLongEnough = glm::length(line) >= shortest;
    const bool isComparable = isLongEnough && glm::length(_line) >= shortest;
    _stepRatio = isComparable ? glm::length(line) / glm::length(_line) : 1;
    _stepRadians = isComparable ? Angle(_line, line) : 0;
    // A line too short to compare is not stored, so the next step spans the gap from the last
    // usable one.
    if (isLongEnough)
        _line = line;
}

void TwoFingerGestureRecognizer::OnEnd(bool) {
    _stepRatio = 1;
    _stepRadians = 0;
}

float ScaleGestureRecognizer::ScaleMultiplier() const {
    return std::pow(StepRatio(), ZoomSpeed);
}

auto ScaleGestureRecognizer::Judge(const Reading& now, bool) -> Verdict {
    return std::abs(UnitsStretched(now)) > ThresholdUnits ? Verdict::Begin : Verdict::Undecided;
}

auto RotateGestureRecognizer::Judge(const Reading& now, bool) -> Verdict {
    const float span = glm::length(Line(now.Fingers)) / now.PixelsPerUnit;
    // At a span of 3 units six degrees are about 0.31 units, which outweighs the threshold of
    // 0.15. The swing must also exceed the stretch, so a pinch does not start a turn.
    const float needed = std::max({ThresholdUnits, kSmallestTurnRadians * span, std::abs(UnitsStretched(now))});
    return std::abs(UnitsSwung(now)) > needed ? Verdict::Begin : Verdict::Undecided;
}

} // namespace velmora::engine
