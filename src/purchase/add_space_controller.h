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
/// switches off in a preview. The root's canvas lies over the HUD, and stays dark in portrait, where the phone asks to
/// be turned: a purchase goes on meanwhile.
class AddSpaceController final : public engine::Component, public engine::IInjectable {
public:
    /// The number that the next purchase would make, and the most there may be.
    engine::Event<int, int> SpaceStateUpdated;

    AddSpace& GetAddSpace();
    /// The offer made at the camera's last arrival at the room's end stands: the room is the open visit's, and its
    /// owner was signed in then and has been since.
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
    void OnDragReachEnd(bool reachEnd, ILockPanelItem& lockItem);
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
    /// `RestService::AccountChanges` as the camera last arrived at the room's end; none before the room's first.
    std::optional<uint64_t> _arrivalAccount;
    /// The visit whose room has loaded: the offer is for that room, from its load to the visit's end.
    std::optional<engine::CancellationToken> _roomVisit;
};

} // namespace velmora
