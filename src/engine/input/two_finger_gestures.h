#pragma once

#include "engine/input/gesture_recognizer.h"

namespace velmora::engine {

/// Follows the line between two fingers. The gesture ends when either lifts, and can begin anew when it comes back.
class TwoFingerGestureRecognizer : public GestureRecognizer {
public:
    /// How far the fingers must move against each other before the gesture begins.
    float ThresholdUnits = 0.15f;

protected:
    TwoFingerGestureRecognizer() : GestureRecognizer(2) {}

    /// How much the line has grown since the fingers came down, in units.
    float UnitsStretched(const Reading& now) const;
    /// How far its end has swung since then, in units; counter-clockwise is positive.
    float UnitsSwung(const Reading& now) const;
    /// The change of the line since the previous update.
    float StepRatio() const { return _stepRatio; }
    float StepRadians() const { return _stepRadians; }

private:
    void OnArmed(const Reading& now) override;
    void OnBegin(const Reading& now) override;
    void OnExecute(const Reading& now) override;
    void OnEnd(bool isCancelled) override;

    Vector2 _line{};
    float _stepRatio = 1, _stepRadians = 0;
};

/// Two fingers that move apart or together.
class ScaleGestureRecognizer final : public TwoFingerGestureRecognizer {
public:
    /// At 1 the scale keeps to the distance between the fingers; at 2 it is its square.
    float ZoomSpeed = 1;

    /// The factor since the previous update.
    float ScaleMultiplier() const;

private:
    Verdict Judge(const Reading& now, bool isLifting) override;
};

/// Two fingers that turn about each other.
class RotateGestureRecognizer final : public TwoFingerGestureRecognizer {
public:
    /// The turn since the previous update; counter-clockwise is positive.
    float RotationDegreesDelta() const { return glm::degrees(StepRadians()); }

private:
    Verdict Judge(const Reading& now, bool isLifting) override;
};

} // namespace velmora::engine
