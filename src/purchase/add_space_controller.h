#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

class AddSpace;
class GalleryInstancesData;
class GlobalEventService;
class IGalleryBackendRepository;
class IGallerySceneStateController;
class ILockPanelItem;
class IRoomEndCamera;
class IRestService;
class IScreenService;

/// Brings the add-space button in while the camera rests past the room's end, and keeps the whole add-space UI to
/// edit visits of galleries that may grow. Lives on the object of its `AddSpace`, below a root of its own, which it
/// switches off in a preview, and in an edit until the visit offers more space. The root's canvas lies over the HUD,
/// and stays dark in portrait, where the phone asks to be turned: a purchase goes on meanwhile.
///
/// Whether the visit offers more space is decided here once, for the button, the popup and the HUD, which makes way
/// at the room's end only while the offer stands there (`OfferAtEndToggled`).
class AddSpaceController final : public engine::Component, public engine::IInjectable {
public:
    /// The number that the next purchase would make, and the most there may be.
    engine::Event<int, int> SpaceStateUpdated;
    /// True as the camera arrives at the room's end where the offer stands, so that the HUD makes way for it; false as
    /// the camera leaves the end, a change of account withdraws the offer there, or the next room starts to load.
    engine::Event<bool> OfferAtEndToggled;

    AddSpace& GetAddSpace();
    /// The offer made at the camera's last arrival at the room's end stands: the room is the open edit visit's, the
    /// visit offers more space, and the room's owner was signed in then and has been since.
    bool IsOfferStanding() const;
    /// Slides the button in if the camera is still at the room's end, and the offer stands.
    void ShowButtonIfAtEnd();
    /// Tells the number of the space that the next purchase would make, from the gallery as the visit knows it.
    engine::Task<> UpdateSpaceCountsVisually();

    void Inject(engine::Container& container) override { container.Call(this, &AddSpaceController::Construct); }
    void Describe(engine::Fields& f) override;

private:
    void Construct(engine::Ref<IRoomEndCamera> cameraActor, GlobalEventService& globalEventService,
                   IGalleryBackendRepository& galleryBackendRepository, IScreenService& screenService,
                   IGallerySceneStateController& sceneState, IRestService& restService);
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnOrientationChanged();
    void OnGalleryStartLoad();
    void OnGalleryEndLoad();
    /// The offer is for the room's owner, who was signed in as the camera arrived at the end.
    void OnAccountChanged();
    void OnSetPreview();
    engine::Task<> OnSetEditor();
    /// Whether the edit visit offers more space, from the first reading of the metadata that answers for the room's
    /// owner. A reading that fails decides nothing: the camera's next arrival at the end reads again.
    engine::Task<bool> DecideOffer();
    void OnDragReachEnd(bool reachEnd, ILockPanelItem& lockItem);
    engine::Task<> OnArrivalAtEnd(unsigned arrival);
    void SetOfferAtEnd(bool atEnd);
    engine::Task<> ShowButtonAfterRest();
    engine::Task<> OnPurchaseSuccess();
    engine::Task<> OnPurchaseFail();
    void OnPopupClosed() { ShowButtonIfAtEnd(); }
    engine::SceneObject& TopObject() const;

    engine::Ref<IRoomEndCamera> _cameraActor;
    GlobalEventService* _globalEventService = nullptr;
    IGalleryBackendRepository* _galleryBackendRepository = nullptr;
    IGallerySceneStateController* _sceneState = nullptr;
    IScreenService* _screenService = nullptr;
    IRestService* _restService = nullptr;
    std::shared_ptr<GalleryInstancesData> _galleryInstancesData;
    engine::Ref<AddSpace> _addSpace;
    int _currentAddSpaces = 0, _maxAddSpaces = 0;
    /// `RestService::AccountChanges` as the camera last arrived at the room's end where the visit offers space; none
    /// before such an arrival in the room.
    std::optional<uint64_t> _arrivalAccount;
    /// From an edit's start to the next gallery's load.
    bool _isEditVisit = false;
    /// The edit visit's decision (see `DecideOffer`); false in a preview, none before the first reading that answers.
    std::optional<bool> _offersSpace;
    /// Counts the camera's arrivals at the room's end and departures: an arrival that waited for the decision and then
    /// finds another number is over.
    unsigned _endChanges = 0;
    /// `OfferAtEndToggled` was raised with true last.
    bool _isOfferAtEnd = false;
    /// The visit whose room has loaded: the offer is for that room, from its load to the visit's end.
    std::optional<engine::CancellationToken> _roomVisit;
};

} // namespace velmora
