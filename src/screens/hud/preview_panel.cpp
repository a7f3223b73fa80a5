/*
 * Supplies what the visitor's HUD adds to the common one: its lists of buttons and a view whose
 * events are passed on to the controller's own. The base classes decide when the buttons move and
 * when their clicks are connected.
 */
#include "screens/hud/preview_panel.h"

#include "core/commands/instantiate_actor_command.h"
#include "core/panel_lock.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryPreviewPanelView);

void GalleryPreviewPanelView::Describe(engine::Fields& f) {
    HudPanelView::Describe(f);
    f("_editorModeButton", _editorModeButton);
}

std::vector<HudPanelView::ClickRelay> GalleryPreviewPanelView::ClickRelays() {
    // Each pair ties a button to an event of this very view, so the pointers hold as long as the
    // view does.
    return {{_backButton, &BackButtonClickedEvent},
            {_editorModeButton, &EditorButtonClickedEvent},
            {_hideChatButton, &HideButtonClickedEvent}};
}

std::vector<engine::Ref<ButtonActor>> GalleryPreviewPanelView::SlidingButtons() const {
    return {_backButton, _sharingButton, _hideChatButton};
}

GalleryPreviewPanelController::GalleryPreviewPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                                             ISettingsService& settingsService,
                                                             IScreenService& screenService,
                                                             GlobalEventService& globalEventService,
                                                             PanelLockService& panelLockService)
    : HudPanelController(settingsService, screenService, globalEventService, panelLockService.PanelLockManager()),
      _instantiateActorCommand(instantiateActorCommand) {}

HudPanelController::ViewRef GalleryPreviewPanelController::CloneView() {
    // Kept under its own interface here, because the ViewRef of the base does not know
    // EditorButtonClickedEvent.
    const auto view = _instantiateActorCommand.Execute<IGalleryPreviewPanelView>();
    // A plain Add is enough, since the base clones only while it has no view.
    // HideButtonClickedEvent is missing here because the base connects it itself.
    view->BackButtonClickedEvent.Add(this, [this] { BackButtonClickedEvent.Raise(); });
    view->EditorButtonClickedEvent.Add(this, [this] { EditorButtonClickedEvent.Raise(); });
    view->SharingButtonClickedEvent.Add(this, [this] { SharingClickedEvent.Raise(); });
    return view;
}

} // namespace velmora
