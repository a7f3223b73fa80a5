#pragma once

#include "core/gestures/gesture_listener.h"
#include "core/ownership/base_controller.h"
#include "engine/async/task.h"
#include "screens/hud/add_wall_actor.h"

namespace velmora {

class IGalleryCameraController;
class IGalleryController;
class IGetActorCommand;
class IInstantiateActorCommand;
class IScreenService;
class ISettingsService;
class IUILayoutActor;
class IVelmoraGestureRecognizer;

/// A button at the room's right end that asks for another wall. It starts hidden.
class IGalleryAddWallPanelController : public virtual IController {
public:
    engine::Event<> AddWallEvent;
    /// `Visible` is about to change.
    engine::Event<> AddWallShowedEvent, AddWallHiddenEvent;

    /// Whether the room's end has come far enough into view. `Show` and `Hide` have no part in it.
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class GalleryAddWallPanelController final : public BaseController,
                                            public IGalleryAddWallPanelController,
                                            public IVelmoraGestureRecognizerListener {
public:
    GalleryAddWallPanelController(IGetActorCommand& getActorCommand, IInstantiateActorCommand& instantiateActorCommand,
                                  IGalleryCameraController& cameraController,
                                  IVelmoraGestureRecognizer& gestureRecognizer, IScreenService& screenService,
                                  ISettingsService& settingsService, IGalleryController& galleryController);

    bool Visible() const override { return _visible; }
    void Show() override;
    void Hide() override;
    /// From now until the disposal, the panel follows the room's end and fades in as that comes into view.
    engine::Task<> StartUpdate();

    GestureListenerPriority Priority() const override { return GestureListenerPriority::AddWallUI; }
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::None; }
    bool GestureStateChanged(GestureMode, engine::GestureRecognizerState) override { return false; }
    void GestureUnlocked() override {}

private:
    void OnDispose() override;
    void MovePanel();
    void SetVisible(bool visible);
    void OnWidthChanged();

    IGalleryCameraController& _galleryCameraMovementController;
    IScreenService& _screenService;
    ISettingsService& _settingsService;
    IGalleryController& _galleryController;
    engine::Ref<IGalleryAddWallPanelActor> _galleryAddWallPanelActor;
    engine::Ref<IUILayoutActor> _uiLayout;
    /// The icon's width: the distance over which the panel fades in.
    float _defaultWidth = 0;
    bool _visible = false;
};

} // namespace velmora
