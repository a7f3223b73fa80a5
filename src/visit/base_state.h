#pragma once

#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/settings/settings_service.h"
#include "core/states/states_controller.h"
#include "ui/dialogs/rotate_phone.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/screen/screen_service.h"
#include "ui/widgets/faded_spiner.h"

#include <cstddef>

namespace velmora {

class IGallerySceneStateController;

/// What every state needs, as one constructor argument. The commands belong to a scene, so each scene that has states
/// binds its own: `container.Bind<StateServices>().To<StateServices>()`.
struct StateServices final : engine::Object {
    StateServices(IStatesController& statesController, IGetActorCommand& getActorCommand, IScreenService& screenService,
                  ICreateControllerCommand& createControllerCommand, IInstantiateActorCommand& instantiateActorCommand,
                  IRotatePhoneController& rotatePhoneController, IFadedSpinerController& fadedSpinerController,
                  ISettingsService& settingsService, IGallerySceneStateController& sceneState);

    IStatesController& States;
    IGetActorCommand& GetActor;
    IScreenService& Screen;
    ICreateControllerCommand& CreateController;
    IInstantiateActorCommand& InstantiateActor;
    IRotatePhoneController& RotatePhone;
    IFadedSpinerController& FadedSpiner;
    ISettingsService& Settings;
    IGallerySceneStateController& SceneState;
};

/// The base of the states. Between `Start` and `End`, which overrides await within their own, it passes the screen's
/// changes on to the three hooks. A state registers itself:
///
///     DoorState::DoorState(StateServices& services, GameController& owner) : BaseState(services, owner) {
///         StatesController().RegisterState<IDoorState>(this);
///     }
class BaseState : public BaseController, public virtual IRunnableState {
public:
    bool CanStart() override { return true; }
    /// Calls each hook once with the current orientation, and then raises `StartedEvent`.
    engine::Task<> Start(engine::CancellationToken token) override;
    engine::Task<> End(engine::CancellationToken token) override;
    virtual engine::Task<> PrepareToEnd(engine::Ref<IState> /*previousState*/, engine::CancellationToken) { return {}; }

    bool IsDisposed() const { return _isDisposed; }
    bool Equals(const IState* other) const { return other == this; }
    /// The same for all states of one class.
    std::size_t GetHashCode() const;

protected:
    /// `owner` disposes the state.
    BaseState(StateServices& services, IDisposableOwner& owner);

    virtual void OnDeviceOrientationChanged(engine::DeviceOrientation) {}
    /// A new orientation or size, to which the UI has not adapted yet.
    virtual void OnScreenOrientationChanging(engine::ScreenOrientation) {}
    virtual void OnScreenOrientationChanged(engine::ScreenOrientation) {}
    /// An override calls this one too.
    void OnDispose() override;

    IStatesController& StatesController() const { return _services.States; }
    IGetActorCommand& GetActorCommand() const { return _services.GetActor; }
    IScreenService& ScreenService() const { return _services.Screen; }
    ICreateControllerCommand& CreateControllerCommand() const { return _services.CreateController; }
    IInstantiateActorCommand& InstantiateActorCommand() const { return _services.InstantiateActor; }
    IRotatePhoneController& RotatePhoneController() const { return _services.RotatePhone; }
    IFadedSpinerController& FadedSpinerController() const { return _services.FadedSpiner; }
    ISettingsService& SettingsService() const { return _services.Settings; }
    IUILayoutActor& LayoutActor() const { return *_layoutActor; }
    /// Of the visit under way, linked with the state's own: for whatever a state starts that must not act after the
    /// visit (a request, a view, a message to the host). The states outlive visits, so `DisposeToken` does not end
    /// with one. Take it when the work starts; between visits it is already cancelled.
    engine::CancellationToken VisitToken() const;

private:
    void StopFollowingScreen();

    StateServices& _services;
    engine::Ref<IUILayoutActor> _layoutActor;
    bool _isDisposed = false;
};

} // namespace velmora
