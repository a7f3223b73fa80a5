#pragma once

#include "screens/hud/backpack_drop_actor.h"
#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popup_view.h"

namespace velmora {

class ButtonActor;
class IGalleryCameraController;
class IScreenService;
class ISettingsService;

class IGalleryBackpackPanelView : public virtual IPopUpView {
public:
    engine::Event<> CancelEvent, ObjectLeaveInBackpackEvent;
    engine::Event<bool, engine::Vector3> RemovingReadinessEvent;

    virtual engine::RectTransform& ButtonsContainer() const = 0;
    virtual engine::RectTransform& BackpackContainer() const = 0;
    virtual ButtonActor& BackpackButtonActor() const = 0;
    virtual GalleryBackpackPanelActor& BackpackActor() const = 0;
};

class GalleryBackpackPanelView final : public PopupView, public IGalleryBackpackPanelView {
public:
    engine::RectTransform& ButtonsContainer() const override { return *_buttonsContainer; }
    engine::RectTransform& BackpackContainer() const override { return *_trashContainer; }
    ButtonActor& BackpackButtonActor() const override;
    GalleryBackpackPanelActor& BackpackActor() const override { return *_backpackActor; }

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RectTransform> _trashContainer, _buttonsContainer;
    engine::Ref<GalleryBackpackPanelActor> _backpackActor;
    engine::Ref<ButtonActor> _trashButtonActor;
};

/// The backpack as a drop target while an object is being edited.
class IGalleryBackpackPanelController : public virtual IPopupControllerOf<> {
public:
    /// The button was clicked.
    engine::Event<> CancelEvent;
    /// A finger was lifted over the button.
    engine::Event<> RemoveEditingObjectToBackpackEvent;
    /// True, with the button's point in the room, when a finger comes over it; false when one leaves.
    engine::Event<bool, engine::Vector3> EditingObjectOverBackpackButtonEvent;

    /// Whether the next open offers the button.
    virtual bool IsBackpackActive() const = 0;
    virtual void SetIsBackpackActive(bool active) = 0;
    /// From the next open: asked at every touch, and while it says no, a finger on the button reaches the room beneath.
    virtual void SetTakesTouches(std::function<bool()> rule) = 0;
};

class GalleryBackpackPanelController final : public PooledPopUpController<IGalleryBackpackPanelView>,
                                             public IGalleryBackpackPanelController {
public:
    GalleryBackpackPanelController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                   IScreenService& screenService, IGalleryCameraController& cameraController);

    bool IsBackpackActive() const override { return _isBackpackActive; }
    void SetIsBackpackActive(bool active) override { _isBackpackActive = active; }
    void SetTakesTouches(std::function<bool()> rule) override { _takesTouches = std::move(rule); }

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosedAsync(None data, engine::CancellationToken token) override;

    void OnCancel() { CancelEvent.Raise(); }
    void OnObjectLeaveInBackpack() { RemoveEditingObjectToBackpackEvent.Raise(); }
    void OnRemovingReadiness(bool isReady, engine::Vector3 screenPoint);

    ISettingsService& _settingsService;
    IScreenService& _screenService;
    IGalleryCameraController& _galleryCameraController;
    bool _isBackpackActive = false;
    std::function<bool()> _takesTouches;
};

} // namespace velmora
