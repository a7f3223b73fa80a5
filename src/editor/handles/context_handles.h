#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

// A handle turns the running gesture into the deltas of one kind of edit.
namespace velmora {

class IVelmoraGestureRecognizer;

class IContextHandle {
public:
    virtual ~IContextHandle() = default;

    virtual void Start() = 0;
    /// For each event of the gesture.
    virtual void Update() = 0;
    virtual void OnEndEdit() = 0;
};

/// Does nothing.
class ContextHandle : public IContextHandle {
public:
    explicit ContextHandle(const IVelmoraGestureRecognizer& gestureRecognizer)
        : _gestureRecognizer(gestureRecognizer) {}

    void Start() override {}
    void Update() override {}
    void OnEndEdit() override {}

protected:
    const IVelmoraGestureRecognizer& _gestureRecognizer;
};

class ContextHandleMoveBase : public ContextHandle {
public:
    static constexpr float WorldMoveThreshold = 0.01f;
    static constexpr float WorldMoveThresholdSqr = WorldMoveThreshold * WorldMoveThreshold;

    using ContextHandle::ContextHandle;

    /// The finger's way through the world since the last event. Moves below the threshold add up.
    engine::Event<engine::Vector3> MoveEvent;

    void Start() override;

protected:
    bool HasNewWorldTouch(engine::Vector3 position);
    void OnMove() { MoveEvent.Raise(_deltaMouseWorldPosition); }

private:
    engine::Vector3 _prevMouseWorldPosition{}, _deltaMouseWorldPosition{};
};

class ContextHandleMoveFree final : public ContextHandleMoveBase {
public:
    using ContextHandleMoveBase::ContextHandleMoveBase;

    void Update() override;
};

class IContextHandleRotate {
public:
    /// In degrees, clockwise.
    engine::Event<float> RotateEvent;
};

class ContextHandleRotateMobile final : public ContextHandle, public IContextHandleRotate {
public:
    using ContextHandle::ContextHandle;

    void Update() override;
};

/// Whether a value is a factor of the current scale, or is added to it.
enum class ScaleMode { Multiply, Apply };

class IContextHandleScale {
public:
    engine::Event<ScaleMode, float> ScaleEvent;
};

class ContextHandleScaleMobile final : public ContextHandle, public IContextHandleScale {
public:
    using ContextHandle::ContextHandle;

    void Update() override;
};

} // namespace velmora
