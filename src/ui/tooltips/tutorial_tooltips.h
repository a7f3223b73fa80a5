/*
 * Names the timed hints, each with a controller interface for callers, a view interface by which
 * the controller is typed, and final classes that join these to the shared bases. Nearly all
 * behaviour sits in the bases, so the types here mainly keep the hints apart. The exception is the
 * hint about switching galleries, which also follows an event of the gallery repository.
 */
#pragma once

#include "ui/tooltips/gesture_tooltip_controller.h"

// The five timed hints. Each has a view type of its own, under which the scene binds its template.

namespace velmora {

class IGalleryBackendRepository;

/// Also closes at a tap, a pinch or a turn.
class IGraffitiTooltipController : public virtual IGestureTooltipController {};
/// Dims the room, and also closes at a tap or a pinch.
class INicheStretchTooltipController : public virtual IGestureTooltipController {};
/// Dims the room.
class IScaleRoomTooltipController : public virtual IGestureTooltipController {};
/// Also closes when a gallery has been loaded.
class ISwitchingGalleriesTooltipController : public virtual IGestureTooltipController {};
// Derives from ITutorialTooltipController directly, so callers get no Show() here.
class ISnapshotTooltipController : public virtual ITutorialTooltipController {};

// The virtual inheritance matters: a view class reaches IBaseTutorialTooltipView both through its
// own interface and through BaseTutorialTooltipView. With one shared base, the SetData of
// BaseTutorialTooltipView serves both paths; with two copies, the view class would stay abstract
// and could not be created.
class IGraffitiTooltipView : public virtual IBaseTutorialTooltipView {};
class INicheStretchTooltipView : public virtual IBaseTutorialTooltipView {};
class IScaleRoomTooltipView : public virtual IBaseTutorialTooltipView {};
class ISwitchingGalleriesTooltipView : public virtual IBaseTutorialTooltipView {};
class ISnapshotTooltipView : public virtual IBaseTutorialTooltipView {};

class GraffitiTooltipView final : public BaseTutorialTooltipView, public IGraffitiTooltipView {};
class NicheStretchTooltipView final : public BaseTutorialTooltipView, public INicheStretchTooltipView {};
class ScaleRoomTooltipView final : public BaseTutorialTooltipView, public IScaleRoomTooltipView {};
class SwitchingGalleriesTooltipView final : public BaseTutorialTooltipView, public ISwitchingGalleriesTooltipView {};
class SnapshotTooltipView final : public BaseTutorialTooltipView, public ISnapshotTooltipView {};

// The template argument is the view interface, not the view class, so the controller does not
// depend on the class. Show() from GestureTooltipController also fulfils
// IGraffitiTooltipController, as both derive virtually from IGestureTooltipController.
class GraffitiTooltipController final : public GestureTooltipController<IGraffitiTooltipView>,
                                        public IGraffitiTooltipController {
public:
    GraffitiTooltipController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand,
                              ISettingsService& settingsService, IVelmoraGestureRecognizer& gestureRecognizer);
};

class NicheStretchTooltipController final : public GestureTooltipController<INicheStretchTooltipView>,
                                            public INicheStretchTooltipController {
public:
    NicheStretchTooltipController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand,
                                  ISettingsService& settingsService, IVelmoraGestureRecognizer& gestureRecognizer);
};

class ScaleRoomTooltipController final : public GestureTooltipController<IScaleRoomTooltipView>,
                                         public IScaleRoomTooltipController {
public:
    ScaleRoomTooltipController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand,
                               ISettingsService& settingsService);
};

class SwitchingGalleriesTooltipController final : public GestureTooltipController<ISwitchingGalleriesTooltipView>,
                                                  public ISwitchingGalleriesTooltipController {
public:
    SwitchingGalleriesTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                        IGetActorCommand& getActorCommand, ISettingsService& settingsService,
                                        IGalleryBackendRepository& galleryBackendRepository);

private:
    void OnDispose() override;
    // Called at the end of a gallery load whether or not the hint is open; unlike
    // GestureStateChanged, it does not test IsOpen.
    void OnSwitchedGalleries() { Close(); }

    // Kept after construction just for the Remove at disposal.
    engine::Ref<IGalleryBackendRepository> _galleryBackendRepository;
};

// Built straight on BaseTutorialTooltipController, so it looks up no layout actor and needs no
// IGetActorCommand.
class SnapshotTooltipController final : public BaseTutorialTooltipController<ISnapshotTooltipView>,
                                        public ISnapshotTooltipController {
public:
    SnapshotTooltipController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService);
};

} // namespace velmora
