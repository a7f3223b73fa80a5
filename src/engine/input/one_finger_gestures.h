#pragma once

#include "engine/input/gesture_recognizer.h"

#include <vector>

// A second finger fails these gestures until they have begun, and is ignored afterwards.

namespace velmora::engine {

/// One finger that lifts near where it came down, before any other gesture has begun.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    TapGestureRecognizer() : GestureRecognizer(1) {}

    float ThresholdUnits = 0.2f;

private:
    Verdict Judge(const Reading& now, bool isLifting) override;
};

/// One finger that rests for a while, and is then followed wherever it goes. It leaves room for a pan, so that a
/// player who hesitates before dragging is not stuck; whoever takes the press has to keep the pan from the others.
class LongPressGestureRecognizer final : public GestureRecognizer {
public:
    LongPressGestureRecognizer() : GestureRecognizer(1) {}

    float MinimumDurationSeconds = 0.6f;
    float ThresholdUnits = 0.15f;

private:
    Verdict Judge(const Reading& now, bool isLifting) override;
    bool LeavesRoomFor(const GestureRecognizer& other) const override;
};

/// One finger that moves. The way to the threshold is not reported, so what follows the finger does not jump.
class PanGestureRecognizer final : public GestureRecognizer {
public:
    PanGestureRecognizer() : GestureRecognizer(1) {}

    float ThresholdUnits = 0.2f;

    /// The movement since the previous update.
    Vector2 Delta() const { return _delta; }
    /// Pixels per second over the last moments. Zero for a finger that has come to rest or was cancelled.
    Vector2 Velocity() const { return _velocity; }

private:
    struct Sample {
        double Time;
        Vector2 Position;
    };

    void OnArmed(const Reading& now) override;
    Verdict Judge(const Reading& now, bool isLifting) override;
    void OnBegin(const Reading& now) override;
    void OnExecute(const Reading& now) override;
    void OnEnd(bool isCancelled) override;
    void MeasureVelocity(double time);

    std::vector<Sample> _samples;
    Vector2 _reported{}, _delta{}, _velocity{};
};

enum class SwipeGestureRecognizerDirection { None, Up, Down };

/// A quick stroke up or down. It fails as soon as the finger heads sideways, so a sideways pan that waits for it
/// starts without delay.
class SwipeGestureRecognizer final : public GestureRecognizer {
public:
    SwipeGestureRecognizer() : GestureRecognizer(1) {}

    float MinimumDistanceUnits = 0.4f;
    float MinimumSpeedUnits = 3;

    SwipeGestureRecognizerDirection EndDirection() const { return _endDirection; }

private:
    void OnArmed(const Reading& now) override;
    Verdict Judge(const Reading& now, bool isLifting) override;

    SwipeGestureRecognizerDirection _endDirection = SwipeGestureRecognizerDirection::None;
    double _lastRestTime = 0;
};

} // namespace velmora::engine
