#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

#include <span>
#include <vector>

namespace velmora::engine {

class GestureArena;

enum class GestureRecognizerState { Possible = 1, Began = 2, Executing = 4, Ended = 8, EndPending = 16, Failed = 32 };

/// Watches the whole screen for one kind of gesture once it is added to the `GestureArena`.
///
/// A continuous gesture reports Began, then Executing in every frame while it is held, then Ended, also when its touch
/// is cancelled. A discrete one (tap, swipe) reports Ended only. Failing is silent. While one gesture runs no other
/// begins, unless the two are allowed to run together. Positions are pixels from the screen's lower-left corner; the
/// "units" of thresholds are inches.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    /// A handler may remove recognizers, but must not destroy them.
    Event<GestureRecognizer&> StateUpdated;

    GestureRecognizerState State() const { return _state; }
    /// The finger, or the point between two.
    Vector2 Focus() const { return _focus; }

    /// Of two gestures that could begin at the same moment, the higher priority does.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// Holds this gesture back while `other` may still be recognized.
    void RequireToFail(const GestureRecognizer& other) { _awaited.push_back(&other); }
    void AllowSimultaneousExecution(const GestureRecognizer& other) { _companions.push_back(&other); }

protected:
    /// The fingers at one moment.
    struct Reading {
        /// As many as the gesture takes, in the order they came down.
        std::span<const Vector2> Fingers;
        double Time = 0;
        float PixelsPerUnit = 1;
    };
    enum class Verdict { Undecided, Begin, Recognize, Fail };

    explicit GestureRecognizer(size_t fingerCount) : _fingerCount(fingerCount) {}

    /// The gesture's last finger has come down.
    virtual void OnArmed(const Reading&) {}
    virtual Verdict Judge(const Reading& now, bool isLifting) = 0;
    /// These three come just before Began, Executing and Ended of a continuous gesture are reported.
    virtual void OnBegin(const Reading&) {}
    virtual void OnExecute(const Reading&) {}
    virtual void OnEnd(bool /*isCancelled*/) {}
    /// Whether `other` may begin while this one runs.
    virtual bool LeavesRoomFor(const GestureRecognizer& other) const;

    Vector2 StartFocus() const { return _startFocus; }
    double StartTime() const { return _startTime; }
    float UnitsMoved(const Reading& now) const { return glm::distance(_startFocus, _focus) / now.PixelsPerUnit; }

private:
    friend class GestureArena;

    bool IsRunning() const {
        return _state == GestureRecognizerState::Began || _state == GestureRecognizerState::Executing;
    }
    bool IsUndecided() const { return _state == GestureRecognizerState::Possible && !_fingers.empty(); }

    const size_t _fingerCount;
    int _priority = 0;
    std::vector<const GestureRecognizer*> _awaited, _companions;

    GestureArena* _arena = nullptr;
    GestureRecognizerState _state = GestureRecognizerState::Possible;
    std::vector<int> _fingers;
    Vector2 _focus{}, _startFocus{};
    double _startTime = 0;
};

} // namespace velmora::engine
