#pragma once

#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popup_view.h"

namespace velmora::engine {
class AspectFitter;
}

namespace velmora {

class ButtonActor;
class IGalleryCameraController;
class IGalleryController;
class IScreenService;
class ISettingsService;

class IGallerySnapshotPanelView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClickedEvent;

    /// Centres the frame on that fraction of the screen's width.
    virtual void SetupMaskPosition(float posX) = 0;
    /// Makes the frame as wide as the camera shows that many world units.
    virtual void SetupMaskSize(IGalleryCameraController& galleryCameraController, float snapshotWorldWidth) = 0;
    // These two slide the button; the frame is not animated.
    virtual engine::Task<> Show(float duration, IScreenService& screenService, engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(float duration, IScreenService& screenService, engine::CancellationToken token) = 0;
};

class GallerySnapshotPanelView final : public PopupView, public IGallerySnapshotPanelView {
public:
    void SetupMaskPosition(float posX) override;
    void SetupMaskSize(IGalleryCameraController& galleryCameraController, float snapshotWorldWidth) override;
    engine::Task<> Show(float duration, IScreenService& screenService, engine::CancellationToken token) override;
    engine::Task<> Hide(float duration, IScreenService& screenService, engine::CancellationToken token) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<ButtonActor> _backButton;
    engine::Ref<engine::RectTransform> _maskRectTransform;
    engine::Ref<engine::AspectFitter> _maskAspectRatioFitter;
};

/// Frames the strip of the room that the snapshot will show, with the button that takes it.
class IGallerySnapshotPanelController : public virtual IPopupControllerOf<> {
public:
    /// The button was clicked. Not raised once a close has begun.
    engine::Event<> GoBackEvent;

    /// Centres the frame on that x of the room. Does nothing before the first open.
    virtual void SetupPosition(float posX) = 0;
};

class GallerySnapshotPanelController final : public PooledPopUpController<IGallerySnapshotPanelView>,
                                             public IGallerySnapshotPanelController {
public:
    GallerySnapshotPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                   IGalleryCameraController& galleryCameraController, ISettingsService& settingsService,
                                   IScreenService& screenService, IGalleryController& galleryController);

    void SetupPosition(float posX) override;

private:
    engine::Task<> OnOpenedAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) override;
    void OnBack() { GoBackEvent.Raise(); }

    IGalleryCameraController& _galleryCameraController;
    ISettingsService& _settingsService;
    IScreenService& _screenService;
    IGalleryController& _galleryController;
};

} // namespace velmora
