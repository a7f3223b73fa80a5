#pragma once

#include "engine/input/gesture_recognizer.h"
#include "engine/input/touch.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmora::engine {

class SceneObject;

/// Shows the touches to the recognizers and settles which of them get to report. `Input::Gestures()` is the one in use.
///
///     _pan.StateUpdated.Add(this, &Hub::OnPan);
///     Global<Input>().Gestures().Add(_pan);
class GestureArena {
public:
    GestureArena() = default;
    ~GestureArena();
    GestureArena(const GestureArena&) = delete;
    GestureArena& operator=(const GestureArena&) = delete;

    /// The recognizer stays its owner's, and leaves by itself when it is destroyed. It takes part from the next touch.
    void Add(GestureRecognizer& recognizer);
    /// A running gesture stops without a report.
    void Remove(GestureRecognizer& recognizer);

    /// Asked when a touch begins over a canvas object; true keeps that touch from all recognizers. Without a rule every
    /// such touch is kept from them.
    std::function<bool(SceneObject&)> CaptureRule;

private:
    friend class Input;

    struct Finger {
        int Id;
        Vector2 Position;
    };

    void BeginFrame(double time, float pixelsPerUnit);
    /// `target` is what a beginning touch lies over, if anything.
    void Handle(const Touch& touch, SceneObject* target);
    void EndFrame();

    void Press(const Touch& touch);
    void Lift(int finger, bool isCancelled);
    /// Lets the recognizers judge the fingers where they are now. With `lifting`, only those that follow that finger.
    void Evaluate(std::optional<int> lifting);
    bool IsBlocked(const GestureRecognizer& recognizer) const;
    bool IsWaiting(const GestureRecognizer& recognizer) const;
    void Win(GestureRecognizer& winner, GestureRecognizerState state);
    static void Report(GestureRecognizer& recognizer, GestureRecognizerState state);
    GestureRecognizer::Reading Read(GestureRecognizer& recognizer);
    template <class Visit>
    void ForEachRecognizer(Visit visit);

    /// Null where one was removed; the gaps close between frames.
    std::vector<GestureRecognizer*> _recognizers;
    std::vector<Finger> _fingers;
    std::vector<Vector2> _positions;
    double _time = 0;
    float _pixelsPerUnit = 1;
};

} // namespace velmora::engine
