#pragma once

#include "editor/gallery_editor.h"
#include "visit/room_state.h"
#include "visit/state_interfaces.h"

namespace velmora {

class IFlutterEventsService;
class IGalleryBackpackPanelController;
class IGalleryJumpBackPanelController;
class IGalleryProgressBarPanelController;
class IGallerySceneController;

/// Lasts while an object is in hand or overlaps another. It offers the backpack as a place to drop it, and a way back
/// to an overlap that has left the screen.
class GalleryEditorBackpackState final : public RoomState, public IGalleryEditorBackpackState {
public:
    GalleryEditorBackpackState(StateServices& services, IGallerySceneController& owner,
                               IGalleryEditorController& editor, IGalleryProgressBarPanelController& progressBar,
                               IFlutterEventsService& analytics);

    engine::Task<> Start(engine::CancellationToken token) override;
    void SetupTrashVisibility(bool isVisible) override;

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;
    void OnLandscape() override;
    void OnPortrait() override { Leave(DisposeToken()).Forget(); }
    void OnVisitEnded() override { OnOverlappingItemRelationChange(RelationToFrustum::None); }

    void OpenDropPanel();
    void OnCancel();
    void OnRemoveEditingRemoveEditingObjectToBackpack() { _editor.RemoveEditingItemToBackpack(); }
    void OnEditingObjectOverBackpackButton(bool isOverButton, engine::Vector3 position) {
        _editor.EditingItemOverBackpackButton(isOverButton, position);
    }
    void OnOverlappingItemRelationChange(RelationToFrustum relation);
    void OnJumpBack();

    IGalleryEditorController& _editor;
    IGalleryProgressBarPanelController& _progressBar;
    IFlutterEventsService& _analytics;
    IGalleryBackpackPanelController& _dropPanel;
    IGalleryJumpBackPanelController& _jumpBackPanel;
    bool _starting = false;
};

/// Lasts while an item from the backpack waits for a tap on a slot. The editor marks the slots; there is no panel.
class GalleryEditorPlacingState final : public RoomState, public IGalleryEditorPlacingState {
public:
    GalleryEditorPlacingState(StateServices& services, IGallerySceneController& owner, IGalleryEditorController& editor,
                              IGalleryProgressBarPanelController& progressBar);

private:
    engine::Task<> Enter(engine::CancellationToken token) override;

    IGalleryEditorController& _editor;
    IGalleryProgressBarPanelController& _progressBar;
};

} // namespace velmora
