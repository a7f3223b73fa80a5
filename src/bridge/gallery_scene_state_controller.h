#pragma once

#include "bridge/flutter_enum.h"
#include "core/game/gallery_request.h"
#include "core/ownership/base_controller.h"
#include "engine/async/cancellation.h"
#include "engine/base/event.h"

#include <string>

namespace velmora {

class IHostBridgeService;

/// Tells the host where the module stands, and relays the host's requests for a gallery.
class IGallerySceneStateController : public virtual IController {
public:
    /// A visit is over: caches are cleared and the chat disconnects. Raised before the host is told, and a handler's
    /// failure keeps it from being told; raised too, with no word to the host, as a request of the host replaces a
    /// visit that is open.
    engine::Event<> ExitGallery;
    /// The mode, the user's id, the gallery's id, the worn sneaker's id and the chat key of every request, whatever the
    /// module is doing.
    engine::Event<GalleryLoadingMode, std::string, std::string, std::string, std::string> GalleryReadyReceivedEvent;

    /// Takes `Initial`, `GalleryReady` or `ExitGallery`, and throws for any other.
    virtual void ChangeState(FlutterEnum state) = 0;

    /// Of the visit under way. It is cancelled as the visit ends (see `EndVisit`) and stays cancelled until the host's
    /// next request is served (see `BeginVisit`): work of a visit that asks for it only after the visit, as a queue
    /// that goes on to its next entry, gets one that lets it do nothing. Whatever a visit starts (a request, a view, a
    /// cache entry, a file, a message to the host) takes the token of its visit when it starts, linked with its own, so
    /// that nothing of a visit acts after the visit. The chat's leave and disconnect at the exit are the only work that
    /// may follow, and do not take it.
    ///
    ///     const auto visit = engine::LinkTokens(sceneState.VisitToken(), DisposeToken());
    ///     auto metadata = co_await instances.GetDto(visit);
    virtual engine::CancellationToken VisitToken() const = 0;
    /// Cancels the visit's token and the touches held, without a word to the host. However a visit ends, this comes
    /// first: as `ExitGallery` is sent, before its handlers; as the machine heads for the state that sends it; and as a
    /// request of the host replaces a visit that is open.
    virtual void EndVisit() = 0;
    /// Gives the visit that a request of the host opens a new token, once the visit before has ended; the first visit
    /// keeps the one that the module started with.
    virtual void BeginVisit() = 0;
};

class GallerySceneStateController final : public BaseController, public IGallerySceneStateController {
public:
    GallerySceneStateController(IMessageBus& messageBus, IHostBridgeService& hostBridgeService);

    void ChangeState(FlutterEnum state) override;
    /// The last one sent.
    FlutterEnum CurrentState() const { return _currentState; }
    engine::CancellationToken VisitToken() const override { return _visit.Token(); }
    void EndVisit() override;
    void BeginVisit() override;

private:
    void OnDispose() override;
    void OnGalleryReadyReceived(const GalleryReadyReceived& message);

    IMessageBus& _messageBus;
    IHostBridgeService& _hostBridgeService;
    FlutterEnum _currentState = FlutterEnum::ExitGallery;
    engine::CancellationSource _visit;
};

} // namespace velmora
