#pragma once

#include "core/ownership/base_controller.h"
#include "engine/tween/sequence.h"
#include "ui/layout/ui_actor.h"

namespace velmora {

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class GameController;
class IInstantiateActorCommand;
class IUILayoutActor;

/// The loading overlay, which covers everything and takes all touches. Durations are seconds; cancelling stops a fade
/// where it stands, and the task still succeeds.
class IFadedSpinerController : public virtual IController {
public:
    /// Ends with the fade-in, or with a `Hide`. Ignored while the overlay is up; one that is fading out fades in again,
    /// and the hide under way leaves it up.
    virtual engine::Task<> Show(float duration, float spinerDuration, engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(float duration, engine::CancellationToken token) = 0;
};

class IFadedSpinerActor : public virtual IUIActor {
public:
    /// Until the spinner has stopped.
    virtual engine::Task<> WaitHidden(engine::CancellationToken token) = 0;
    virtual engine::Task<> Show(float duration, float spinerDuration, engine::CancellationToken token) = 0;
    /// Touches are blocked until the fade has completed.
    virtual engine::Task<> Hide(float duration, engine::CancellationToken token) = 0;
    /// Of the backdrop.
    virtual void SetColor(engine::Color color) = 0;
};

class FadedSpinerActor final : public BaseUIActor, public IFadedSpinerActor {
public:
    engine::Task<> WaitHidden(engine::CancellationToken token) override;
    engine::Task<> Show(float duration, float spinerDuration, engine::CancellationToken token) override;
    engine::Task<> Hide(float duration, engine::CancellationToken token) override;
    void SetColor(engine::Color color) override;

    void Describe(engine::Fields& f) override;

private:
    void SetBlocking(bool blocking);
    void KillAnimations();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _faderImage, _spinerImage;
    engine::Ref<engine::RectTransform> _spiner;
    engine::Tween _hideTween, _showTween, _spinerTween;
};

class FadedSpinerController final : public BaseController, public IFadedSpinerController {
public:
    FadedSpinerController(IInstantiateActorCommand& instantiateActorCommand, IUILayoutActor& uiLayoutActor,
                          GameController& gameController);

    engine::Task<> Show(float duration, float spinerDuration, engine::CancellationToken token) override;
    engine::Task<> Hide(float duration, engine::CancellationToken token) override;

private:
    void OnDispose() override;
    bool IsShown() const { return _fadedSpinerActor && _fadedSpinerActor->IsActive(); }

    engine::Ref<IFadedSpinerActor> _fadedSpinerActor;
    /// Counts the shows and hides, of which only the latest may take the overlay down.
    unsigned _latestRequest = 0;
    /// A hide is fading it out.
    bool _isHiding = false;
};

} // namespace velmora
