/*
 * Turns events of the screen and of the state machine into the hooks that room states override. A
 * finished turn reaches OnLandscape or OnPortrait of the active state only, while a change to the
 * entry point or loading state reaches OnVisitEnded of an inactive one too.
 */
#include "visit/room_state.h"

#include "visit/state_interfaces.h"

namespace velmora {
namespace {

bool EndsTheVisit(const IState* state) {
    return dynamic_cast<const IGalleryEntryPointState*>(state) || dynamic_cast<const IGalleryLoadingState*>(state);
}

} // namespace

RoomState::RoomState(StateServices& services, IDisposableOwner& owner) : VisitState(services, owner) {
    StatesController().StateChanged.Add(this, &RoomState::OnStateChanged);
}

bool RoomState::CanShowPanels() const {
    return IsActive() && !ScreenService().IsPortraitOrientation();
}

void RoomState::OnStartItemEditing(bool hasTrash) {
    // Set before the change, so that the backpack state is entered with its trash already decided.
    StatesController().GetState<IGalleryEditorBackpackState>().SetupTrashVisibility(hasTrash);
    ChangeTo<IGalleryEditorBackpackState>();
}

void RoomState::OnEndItemEditing() {
    ChangeTo<IGalleryEditorState>();
}

void RoomState::OnScreenOrientationChanging(engine::ScreenOrientation) {
    if (ScreenService().IsPortraitOrientation())
        RotatePhoneController().Show(SettingsService().Gallery().RotatePhone, DisposeToken()).Forget();
    else
        RotatePhoneController().Hide(DisposeToken()).Forget();
}

void RoomState::OnScreenOrientationChanged(engine::ScreenOrientation) {
    // CanShowPanels tests both activity and orientation, so the second branch means active and in
    // portrait.
    if (CanShowPanels())
        OnLandscape();
    else if (IsActive())
        OnPortrait();
}

void RoomState::OnStateChanged(IState& state) {
    if (EndsTheVisit(&state))
        OnVisitEnded();
}

} // namespace velmora
