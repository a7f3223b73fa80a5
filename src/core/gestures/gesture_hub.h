#pragma once

#include "core/gestures/gesture_listener.h"
#include "core/ownership/disposable.h"
#include "engine/base/ref.h"
#include "engine/input/one_finger_gestures.h"
#include "engine/input/two_finger_gestures.h"
#include "engine/scene/layers.h"

#include <vector>

namespace velmora {

/// All touches of the room go through here. Without a lock, an event goes to the listeners by priority, and among
/// equals in the order of adding, until one consumes it. With one, it goes to the holder and then to every listener
/// outside the holder's filter, which may be the holder again.
///
/// Points are pixels from the screen's lower-left corner; deltas count from the gesture's previous event.
class IVelmoraGestureRecognizer : public virtual IDisposable {
public:
    using Listener = engine::Ref<IVelmoraGestureRecognizerListener>;

    /// Where the last event happened.
    virtual engine::Vector2 Focus() const = 0;
    virtual float PanDeltaX() const = 0;
    virtual float PanDeltaY() const = 0;
    virtual float PanPositionX() const = 0;
    virtual float PanPositionY() const = 0;
    virtual float PanVelocityX() const = 0;
    virtual float PanVelocityY() const = 0;
    virtual float RotationDegreesDelta() const = 0;
    virtual float ScaleMultiplier() const = 0;
    virtual float ScaleSpeed() const = 0;
    virtual void SetScaleSpeed(float speed) = 0;
    virtual float ScaleThresholdUnits() const = 0;
    virtual void SetScaleThresholdUnits(float units) = 0;
    /// Kept for the editor, which sets it to the point under the finger.
    virtual engine::Vector3 WorldFocus() const = 0;
    virtual void SetWorldFocus(engine::Vector3 focus) = 0;

    /// A touch that begins over an object of these layers starts no gesture. At first that is the UI layer.
    virtual void BlockForLayers(engine::LayerMask layerMask) = 0;
    /// Refuses a listener that has not been added, or whose priority is below the holder's.
    virtual bool Lock(Listener listener) = 0;
    /// Does nothing unless it holds the lock.
    virtual void Unlock(Listener listener) = 0;
    /// Safe in a constructor, and during an event, which it does not receive.
    virtual void AddListener(Listener listener) = 0;
    /// The lock stays with a holder that is removed, for as long as that lives.
    virtual void RemoveListener(Listener listener) = 0;
};

/// The hub for a mouse: one finger, with Left Shift or Left Control turning a long press into a rotation or scaling.
class VelmoraGestureRecognizer : public IVelmoraGestureRecognizer {
public:
    /// How far a finger moves before it pans.
    static constexpr float SwipeGestureThresholdUnits = 0.1f;

    VelmoraGestureRecognizer();

    engine::Vector2 Focus() const final { return _focus; }
    float PanDeltaX() const final { return _panGesture.Delta().x; }
    float PanDeltaY() const final { return _panGesture.Delta().y; }
    float PanPositionX() const final { return _panGesture.Focus().x; }
    float PanPositionY() const final { return _panGesture.Focus().y; }
    float PanVelocityX() const final { return _panGesture.Velocity().x; }
    float PanVelocityY() const final { return _panGesture.Velocity().y; }
    float RotationDegreesDelta() const override { return 0; }
    float ScaleMultiplier() const override { return 1; }
    float ScaleSpeed() const override { return _scaleSpeed; }
    void SetScaleSpeed(float speed) override { _scaleSpeed = speed; }
    float ScaleThresholdUnits() const override { return _scaleThresholdUnits; }
    void SetScaleThresholdUnits(float units) override { _scaleThresholdUnits = units; }
    engine::Vector3 WorldFocus() const final { return _worldFocus; }
    void SetWorldFocus(engine::Vector3 focus) final { _worldFocus = focus; }

    void BlockForLayers(engine::LayerMask layerMask) final { _blockLayersMask = layerMask; }
    bool Lock(Listener listener) final;
    void Unlock(Listener listener) final;
    void AddListener(Listener listener) final;
    void RemoveListener(Listener listener) final;
    void Dispose() final;

protected:
    /// Has the recognizer watch the screen until the disposal. `mode` answers `Unknown` for an update to drop.
    void Register(engine::GestureRecognizer& gesture, int priority, std::function<GestureMode()> mode);
    virtual GestureMode LongPressMode() const;

private:
    GestureMode SwipeMode() const;
    void OnGestureStateChanged(const engine::GestureRecognizer& gesture, GestureMode mode);
    void StateChangedEvent(GestureMode mode, engine::GestureRecognizerState state);
    /// A copy, which listeners cannot change under a walk.
    std::vector<Listener> ListenersByPriority();
    bool IsListening(const Listener& listener) const;

    std::vector<Listener> _listeners;
    Listener _lockedListener;
    engine::LayerMask _blockLayersMask{1u << engine::UILayer};
    engine::Vector2 _focus{};
    engine::Vector3 _worldFocus{};
    float _scaleSpeed = 0, _scaleThresholdUnits = 0;

    engine::LongPressGestureRecognizer _longPressGesture;
    engine::PanGestureRecognizer _panGesture;
    engine::SwipeGestureRecognizer _swipeGesture;
    engine::TapGestureRecognizer _tapGesture;
    std::vector<engine::GestureRecognizer*> _registered;
};

/// The hub for a touch screen, where two fingers scale and rotate.
class VelmoraGestureRecognizerMobile final : public VelmoraGestureRecognizer {
public:
    VelmoraGestureRecognizerMobile();

    float RotationDegreesDelta() const override { return _rotateGesture.RotationDegreesDelta(); }
    float ScaleMultiplier() const override { return _scaleGesture.ScaleMultiplier(); }
    float ScaleSpeed() const override { return _scaleGesture.ZoomSpeed; }
    void SetScaleSpeed(float speed) override { _scaleGesture.ZoomSpeed = speed; }
    float ScaleThresholdUnits() const override { return _scaleGesture.ThresholdUnits; }
    void SetScaleThresholdUnits(float units) override { _scaleGesture.ThresholdUnits = units; }

private:
    GestureMode LongPressMode() const override { return GestureMode::Move; }

    engine::RotateGestureRecognizer _rotateGesture;
    engine::ScaleGestureRecognizer _scaleGesture;
};

} // namespace velmora
