#pragma once

#include "core/ownership/base_controller.h"
#include "core/settings/popup_data.h"
#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "ui/layout/ui_actor.h"

#include <string>

namespace velmora {

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class GameController;
class IInstantiateActorCommand;
class IUILayoutActor;

/// The full-screen request to turn the phone. With a cancelled token, `Show` and `Hide` do nothing.
class IRotatePhoneController : public virtual IController {
public:
    engine::Event<> DiscardChangesEvent;

    /// Puts it over everything on the foreground layer. Ends at once, or when the discard button has faded in.
    virtual engine::Task<> Show(RotatePhoneData data, engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(engine::CancellationToken token) = 0;
};

class IRotatePhoneActor : public virtual IUIActor {
public:
    engine::Event<> DiscardClickEvent;

    virtual engine::Button& DiscardButton() const = 0;
    virtual engine::Text& Discription() const = 0;
    /// The two forms differ in the phone's animation. The portrait form is the one for an upright screen.
    virtual engine::Task<> ShowToLandscape(std::string title, engine::CancellationToken token, bool black,
                                           bool discard) = 0;
    virtual engine::Task<> ShowToPortrait(std::string title, engine::CancellationToken token, bool black,
                                          bool discard) = 0;
    virtual engine::Task<> Hide(engine::CancellationToken token) = 0;
};

class RotatePhoneActor final : public BaseUIActor, public IRotatePhoneActor {
public:
    engine::Button& DiscardButton() const override { return *_discardButton; }
    engine::Text& Discription() const override { return *_discription; }
    engine::Task<> ShowToLandscape(std::string title, engine::CancellationToken token, bool black,
                                   bool discard) override;
    engine::Task<> ShowToPortrait(std::string title, engine::CancellationToken token, bool black,
                                  bool discard) override;
    engine::Task<> Hide(engine::CancellationToken token) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    engine::Task<> Show(bool toLandscape, std::string title, engine::CancellationToken token, bool black, bool discard);
    void SetDiscardActive(bool active);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _discardButton;
    engine::Ref<engine::Text> _discription, _title;
    engine::Sequence _showDiscard;
};

class RotatePhoneController final : public BaseController, public IRotatePhoneController {
public:
    RotatePhoneController(IInstantiateActorCommand& instantiateActorCommand, IUILayoutActor& uiLayoutActor,
                          GameController& gameController);

    engine::Task<> Show(RotatePhoneData data, engine::CancellationToken token) override;
    engine::Task<> Hide(engine::CancellationToken token) override;

private:
    void OnDispose() override;

    engine::Ref<IRotatePhoneActor> _rotatePhoneActor;
    /// Whether the keyboard went down for the overlay, to come back when it goes.
    bool _isKeyboardPutAway = false;
};

} // namespace velmora
