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

    /// Of the visit under way, or between two visits of the next one. It is cancelled as the visit ends (see
    /// `EndVisit`), and the next visit gets a new one. Whatever a visit starts (a request, a view, a cache entry,
    /// a file, a message to the host) takes the token of its visit when it starts, linked with its own, so that nothing
    /// of a visit acts after the visit. The chat's leave and disconnect at the exit are the only work that may follow,
    /// and do not take it.
    ///
    ///     const auto visit = engine::LinkTokens(sceneState.VisitToken(), DisposeToken());
    ///     auto metadata = co_await instances.GetDto(visit);
    virtual engine::CancellationToken VisitToken() const = 0;
    /// Cancels the visit's token, and leaves a new one for the next visit, without a word to the host. However a visit
    /// ends, this comes first: as `ExitGallery` is sent, before its handlers; as the machine heads for the state that
    /// sends it; and as a request of the host replaces a visit that is open. Between visits it cancels a token that
    /// only late work of the visit before can have taken.
    virtual void EndVisit() = 0;
};

class GallerySceneStateController final : public BaseController, public IGallerySceneStateController {
public:
    GallerySceneStateController(IMessageBus& messageBus, IHostBridgeService& hostBridgeService);

    void ChangeState(FlutterEnum state) override;
    /// The last one sent.
    FlutterEnum CurrentState() const { return _currentState; }
    engine::CancellationToken VisitToken() const override { return _visit.Token(); }
    void EndVisit() override;

private:
    void OnDispose() override;
    void OnGalleryReadyReceived(const GalleryReadyReceived& message);

    IMessageBus& _messageBus;
    IHostBridgeService& _hostBridgeService;
    FlutterEnum _currentState = FlutterEnum::ExitGallery;
    engine::CancellationSource _visit;
};

} // namespace velmora
