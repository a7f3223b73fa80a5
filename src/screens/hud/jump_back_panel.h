#pragma once

#include "editor/gallery_editor.h"
#include "screens/hud/rising_panel_view.h"
#include "ui/popups/base_popup_controller.h"

namespace velmora {

class IInstantiateActorCommand;

struct GalleryJumpBackPanelData {
    /// `Left` or `Right`.
    RelationToFrustum Relation = RelationToFrustum::None;
};

class IGalleryJumpBackPanelView : public virtual IPopUpView {
public:
    engine::Event<> JumpBackEvent;

    virtual engine::Task<> Show(GalleryJumpBackPanelData relationData) = 0;
    /// Also calls off a change of the relation that is under way.
    virtual engine::Task<> Hide() = 0;
    /// Slides out, and in again with the other button, unless this is the relation that was asked for last.
    virtual void RelationChanged(GalleryJumpBackPanelData data) = 0;
};

class GalleryJumpBackPanelView final : public RisingPanelView, public IGalleryJumpBackPanelView {
public:
    engine::Task<> Show(GalleryJumpBackPanelData relationData) override;
    engine::Task<> Hide() override;
    void RelationChanged(GalleryJumpBackPanelData data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    engine::Task<> SwapButtons(GalleryJumpBackPanelData data);

    engine::Ref<engine::Button> _backwardButton, _forwardButton;
    RelationToFrustum _currentRelation = RelationToFrustum::None;
    /// Tells a swap whether its own slide out was the last.
    unsigned _hideCount = 0;
};

/// A button that points to an overlapped object outside the view.
class IGalleryJumpBackPanelController
    : public virtual IPopupControllerOf<GalleryJumpBackPanelData, GalleryJumpBackPanelData> {
public:
    /// The button was clicked, and the panel is already closing.
    engine::Event<> JumpBackEvent;

    /// Opens the panel and waits until it has closed. On an open panel it only changes the direction, and on one that
    /// is closing it does nothing.
    virtual engine::Task<> OpenOrChangeRelation(GalleryJumpBackPanelData data,
                                                engine::Ref<engine::Transform> placeholder,
                                                engine::CancellationToken token) = 0;
};

class GalleryJumpBackPanelController final
    : public BasePopUpController<IGalleryJumpBackPanelView, GalleryJumpBackPanelData, GalleryJumpBackPanelData>,
      public IGalleryJumpBackPanelController {
public:
    explicit GalleryJumpBackPanelController(IInstantiateActorCommand& instantiateActorCommand)
        : _instantiateActorCommand(instantiateActorCommand) {}

    engine::Task<> OpenOrChangeRelation(GalleryJumpBackPanelData data, engine::Ref<engine::Transform> placeholder,
                                        engine::CancellationToken token) override;

private:
    engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) override;
    engine::Task<> OnOpeningAsync(ViewRef view, Data data, engine::CancellationToken token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, Data data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, Data data, engine::CancellationToken token) override;
    void OnJumpBack();

    IInstantiateActorCommand& _instantiateActorCommand;
    /// Empty from the start of a close.
    ViewRef _galleryJumpBackPanelView;
};

} // namespace velmora
