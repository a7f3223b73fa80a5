/*
 * Declares the visitor's HUD on top of the common one, with a button for the editor mode. Clicks
 * reach the events of the view first, and the controller raises its own in turn, so users of the
 * interface never handle the view.
 */
#pragma once

#include "screens/hud/hud_panel_controller.h"

namespace velmora {

class IInstantiateActorCommand;
class PanelLockService;

class IGalleryPreviewPanelView : public virtual IHudPanelView {
public:
    engine::Event<> EditorButtonClickedEvent;
};

class GalleryPreviewPanelView final : public HudPanelView, public IGalleryPreviewPanelView {
public:
    void Describe(engine::Fields& f) override;

private:
    // Called on every enable and disable of the view, so it must not depend on state that changes
    // in between.
    std::vector<ClickRelay> ClickRelays() override;
    std::vector<engine::Ref<ButtonActor>> SlidingButtons() const override;

    engine::Ref<ButtonActor> _editorModeButton;
};

/// The HUD of a visitor. After a close, open it twice: see `HudPanelController`.
class IGalleryPreviewPanelController : public virtual IPopupControllerOf<> {
public:
    engine::Event<> BackButtonClickedEvent, EditorButtonClickedEvent;
};

class GalleryPreviewPanelController final : public HudPanelController, public IGalleryPreviewPanelController {
public:
    GalleryPreviewPanelController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                  IScreenService& screenService, GlobalEventService& globalEventService,
                                  PanelLockService& panelLockService);

    // Not part of IGalleryPreviewPanelController: a subscriber needs the concrete class.
    engine::Event<> SharingClickedEvent;

private:
    ViewRef CloneView() override;

    IInstantiateActorCommand& _instantiateActorCommand;
};

} // namespace velmora
