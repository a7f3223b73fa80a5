#include "visit/placing_states.h"

#include "analytics/flutter_events_service.h"
#include "engine/async/wait.h"
#include "room/gallery_scene_controller.h"
#include "screens/hud/backpack_drop_panel.h"
#include "screens/hud/jump_back_panel.h"
#include "screens/hud/progress_bar_panel.h"

namespace velmora {

GalleryEditorBackpackState::GalleryEditorBackpackState(StateServices& services, IGallerySceneController& owner,
                                                       IGalleryEditorController& editor,
                                                       IGalleryProgressBarPanelController& progressBar,
                                                       IFlutterEventsService& analytics)
    : RoomState(services, owner), _editor(editor), _progressBar(progressBar), _analytics(analytics),
      _dropPanel(CreateControllerCommand().Execute<IGalleryBackpackPanelController>(this)),
      _jumpBackPanel(CreateControllerCommand().Execute<IGalleryJumpBackPanelController>(this)) {
    RegisterAs<IGalleryEditorBackpackState>();
    // Objects left overlapping may lie under the button, where a finger must still be able to take hold of them. Once
    // one is held, the button takes touches again, to be its drop target.
    _dropPanel.SetTakesTouches([editor = engine::Ref<IGalleryEditorController>(&_editor)] {
        return !editor || !editor->HasCollisions() || editor->EditableTarget();
    });
}

void GalleryEditorBackpackState::SetupTrashVisibility(bool isVisible) {
    _dropPanel.SetIsBackpackActive(isVisible);
}

engine::Task<> GalleryEditorBackpackState::Start(engine::CancellationToken token) {
    _starting = true;
    co_await RoomState::Start(token);
    _starting = false;
    // A short edit is over before the HUD has made way for this state.
    if (!_editor.IsEditOrHasCollisions())
        OnEndItemEditing();
}

engine::Task<> GalleryEditorBackpackState::Enter(engine::CancellationToken token) {
    using Self = GalleryEditorBackpackState;
    Listen(_dropPanel.CancelEvent, &Self::OnCancel);
    Listen(_dropPanel.RemoveEditingObjectToBackpackEvent, &Self::OnRemoveEditingRemoveEditingObjectToBackpack);
    Listen(_dropPanel.EditingObjectOverBackpackButtonEvent, &Self::OnEditingObjectOverBackpackButton);
    Listen(_jumpBackPanel.JumpBackEvent, &Self::OnJumpBack);
    Listen(_editor.OverlappingItemRelationChangeEvent, &Self::OnOverlappingItemRelationChange);
    Listen(_editor.EndItemEditingEvent, &Self::OnEndItemEditing);

    OpenDropPanel();
    co_await engine::WaitUntil([this] { return _dropPanel.IsOpen(); }, token);
    co_await _progressBar.Show(token);
}

engine::Task<> GalleryEditorBackpackState::Leave(engine::CancellationToken token) {
    return _dropPanel.ClosePopUpAsync(std::move(token));
}

void GalleryEditorBackpackState::OnLandscape() {
    if (!_starting)
        OpenDropPanel();
}

void GalleryEditorBackpackState::OpenDropPanel() {
    _dropPanel.OpenPopUpAsync(None::Value, LayoutActor().PanelsLayer(), DisposeToken()).Forget();
}

void GalleryEditorBackpackState::OnCancel() {
    auto* inventory = StatesController().TryGetState<IGalleryInventoryState>();
    // Only a wait for a slot is cancelled. An item whose slot has been tapped is on its way, still missing from the
    // room, and the backpack would offer it again for a second place.
    if (_editor.HasCollisions() || !inventory || !_editor.IsItemWaitingForSlot())
        return;
    // The cancellation ends the edit, which must not lead by way of the editor state.
    _editor.EndItemEditingEvent.RemoveAll(this);
    _editor.SelectPlaceForObjectCanceled();
    inventory->ForPlacingConcreteItem = false;
    ChangeTo<IGalleryInventoryState>();
}

void GalleryEditorBackpackState::OnOverlappingItemRelationChange(RelationToFrustum relation) {
    if (relation == RelationToFrustum::Left || relation == RelationToFrustum::Right)
        _jumpBackPanel.OpenOrChangeRelation({relation}, LayoutActor().PanelsLayer(), DisposeToken()).Forget();
    else
        _jumpBackPanel.ClosePopUpAsync(DisposeToken()).Forget();
}

void GalleryEditorBackpackState::OnJumpBack() {
    _analytics.CustomizeGalleryJumpbackBtnClicked();
    _editor.JumpToOverlappingObjects();
}

GalleryEditorPlacingState::GalleryEditorPlacingState(StateServices& services, IGallerySceneController& owner,
                                                     IGalleryEditorController& editor,
                                                     IGalleryProgressBarPanelController& progressBar)
    : RoomState(services, owner), _editor(editor), _progressBar(progressBar) {
    RegisterAs<IGalleryEditorPlacingState>();
}

engine::Task<> GalleryEditorPlacingState::Enter(engine::CancellationToken token) {
    Listen(_editor.StartItemEditingEvent, &GalleryEditorPlacingState::OnStartItemEditing);
    Listen(_editor.EndItemEditingEvent, &GalleryEditorPlacingState::OnEndItemEditing);
    _progressBar.Show(std::move(token)).Forget();
    return {};
}

} // namespace velmora
