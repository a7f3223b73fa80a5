/*
 * Gives states their common life cycle. `Start` subscribes to the screen's orientation events,
 * brings the state up to date and announces it; `End` unsubscribes and announces the end. Disposal
 * unsubscribes as well, whether or not `End` has run.
 */
#include "visit/base_state.h"

#include "bridge/gallery_scene_state_controller.h"

#include <typeinfo>

namespace velmora {

StateServices::StateServices(IStatesController& statesController, IGetActorCommand& getActorCommand,
                             IScreenService& screenService, ICreateControllerCommand& createControllerCommand,
                             IInstantiateActorCommand& instantiateActorCommand,
                             IRotatePhoneController& rotatePhoneController,
                             IFadedSpinerController& fadedSpinerController, ISettingsService& settingsService,
                             IGallerySceneStateController& sceneState)
    : States(statesController), GetActor(getActorCommand), Screen(screenService),
      CreateController(createControllerCommand), InstantiateActor(instantiateActorCommand),
      RotatePhone(rotatePhoneController), FadedSpiner(fadedSpinerController), Settings(settingsService),
      SceneState(sceneState) {}

BaseState::BaseState(StateServices& services, IDisposableOwner& owner)
    : _services(services), _layoutActor(services.GetActor.Execute<IUILayoutActor>()) {
    owner.AddOwnership(this);
}

// Never waits, so it runs through without a pause, and its token has no effect.
engine::Task<> BaseState::Start(engine::CancellationToken) {
    IScreenService& screen = ScreenService();
    // `AddUnique` keeps a second `Start` without an `End` between from doubling the handlers.
    screen.DeviceOrientationChangeEvent.AddUnique(this, &BaseState::OnDeviceOrientationChanged);
    screen.ScreenOrientationChangedEvent.AddUnique(this, &BaseState::OnScreenOrientationChanged);
    screen.ScreenOrientationChangeEvent.AddUnique(this, &BaseState::OnScreenOrientationChanging);
    // The events tell only of later changes, so the handlers are called once by hand with the
    // present orientations, before `StartedEvent` tells listeners that the state is ready.
    OnDeviceOrientationChanged(screen.DeviceOrientation());
    OnScreenOrientationChanging(screen.ScreenOrientation());
    OnScreenOrientationChanged(screen.ScreenOrientation());
    StartedEvent.Raise();
    co_return;
}

engine::Task<> BaseState::End(engine::CancellationToken) {
    // Done before the event, so an orientation change made by one of its listeners no longer
    // reaches this state.
    StopFollowingScreen();
    EndedEvent.Raise();
    co_return;
}

void BaseState::OnDispose() {
    // A state whose scene ends while it is current gets no `End` first.
    StopFollowingScreen();
    _isDisposed = true;
}

void BaseState::StopFollowingScreen() {
    IScreenService& screen = ScreenService();
    screen.DeviceOrientationChangeEvent.Remove(this, &BaseState::OnDeviceOrientationChanged);
    screen.ScreenOrientationChangedEvent.Remove(this, &BaseState::OnScreenOrientationChanged);
    screen.ScreenOrientationChangeEvent.Remove(this, &BaseState::OnScreenOrientationChanging);
}

engine::CancellationToken BaseState::VisitToken() const {
    // Work under this token stops with the visit or with this state's disposal, whichever comes
    // first.
    return engine::LinkTokens(_services.SceneState.VisitToken(), DisposeToken());
}

std::size_t BaseState::GetHashCode() const {
    // `*this` yields the derived type, so two instances of one state class have equal hashes. The
    // value may differ between runs of the program and should not be stored.
    return typeid(*this).hash_code();
}

} // namespace velmora
