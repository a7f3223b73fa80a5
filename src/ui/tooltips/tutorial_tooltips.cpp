/*
 * Sets up the concrete timed hints. The constructors of the gesture hints pass on which settings
 * record holds the text and which gestures may close the hint, then add what that hint needs: a
 * fade, a gesture subscription or an event of the gallery repository. Opening, countdown and
 * closing stay in the base controllers.
 */
#include "ui/tooltips/tutorial_tooltips.h"

#include "model/gallery_backend_repository.h"
#include "ui/popups/backdrop_effects.h"

namespace velmora {

VELMORA_COMPONENT(GraffitiTooltipView);
VELMORA_COMPONENT(NicheStretchTooltipView);
VELMORA_COMPONENT(ScaleRoomTooltipView);
VELMORA_COMPONENT(SwitchingGalleriesTooltipView);
VELMORA_COMPONENT(SnapshotTooltipView);

// The member pointer makes Show() read GraffitiData. No FadeEffect is added here, unlike in the
// two constructors that follow.
GraffitiTooltipController::GraffitiTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                     IGetActorCommand& getActorCommand,
                                                     ISettingsService& settingsService,
                                                     IVelmoraGestureRecognizer& gestureRecognizer)
    : GestureTooltipController(instantiateActorCommand, getActorCommand, settingsService,
                               &GalleryTooltipsSettings::GraffitiData,
                               {GestureMode::Rotate, GestureMode::Scale, GestureMode::Tap}) {
    // Done in the body, when the base already holds the closing modes that a reported gesture is
    // checked against.
    ListenTo(gestureRecognizer);
}

// Rotate is absent from the list, so the start of a turn leaves this hint open.
NicheStretchTooltipController::NicheStretchTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                             IGetActorCommand& getActorCommand,
                                                             ISettingsService& settingsService,
                                                             IVelmoraGestureRecognizer& gestureRecognizer)
    : GestureTooltipController(instantiateActorCommand, getActorCommand, settingsService,
                               &GalleryTooltipsSettings::NicheStretchData, {GestureMode::Scale, GestureMode::Tap}) {
    AddLifecycleActions(std::make_unique<FadeEffect>(instantiateActorCommand));
    ListenTo(gestureRecognizer);
}

ScaleRoomTooltipController::ScaleRoomTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                       IGetActorCommand& getActorCommand,
                                                       ISettingsService& settingsService)
    : GestureTooltipController(instantiateActorCommand, getActorCommand, settingsService,
                               &GalleryTooltipsSettings::ScaleRoomData, {GestureMode::Tap}) {
    AddLifecycleActions(std::make_unique<FadeEffect>(instantiateActorCommand));
}

SwitchingGalleriesTooltipController::SwitchingGalleriesTooltipController(
    IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand,
    ISettingsService& settingsService, IGalleryBackendRepository& galleryBackendRepository)
    : GestureTooltipController(instantiateActorCommand, getActorCommand, settingsService,
                               &GalleryTooltipsSettings::SwitchingGalleriesData, {GestureMode::Tap}),
      _galleryBackendRepository(galleryBackendRepository) {
    // Subscribed for the controller's whole life, not just while the hint is open, so OnDispose
    // must undo it.
    galleryBackendRepository.GalleryEndLoadEvent.Add(this, &SwitchingGalleriesTooltipController::OnSwitchedGalleries);
}

// Removes this class's own subscription and then goes up the chain, where GestureTooltipController
// leaves its recogniser, if it has one. Without the Remove, the repository would keep a handler to
// a disposed controller; without the base call, the rest of the disposal would be skipped.
void SwitchingGalleriesTooltipController::OnDispose() {
    if (_galleryBackendRepository)
        _galleryBackendRepository->GalleryEndLoadEvent.Remove(
            this, &SwitchingGalleriesTooltipController::OnSwitchedGalleries);
    GestureTooltipController::OnDispose();
}

// Skips the gesture layer: it has the countdown but no Show(), so whoever opens it supplies the
// text.
SnapshotTooltipController::SnapshotTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                     ISettingsService& settingsService)
    : BaseTutorialTooltipController(instantiateActorCommand, settingsService) {}

} // namespace velmora
