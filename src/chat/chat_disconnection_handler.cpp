#include "chat/chat_disconnection_handler.h"

#include "bridge/gallery_scene_state_controller.h"
#include "chat/chat_repository.h"
#include "core/platform/application_support.h"
#include "engine/log/log.h"
#include "engine/net/http.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(ChatDisconnectionHandler);

void ChatDisconnectionHandler::Construct(IGallerySceneStateController& gallerySceneStateController,
                                         IApplicationSupport& applicationObserver) {
    _gallerySceneStateController = &gallerySceneStateController;
    _applicationObserver = &applicationObserver;
}

void ChatDisconnectionHandler::OnStart() {
    _gallerySceneStateController->ExitGallery.Add(this, &ChatDisconnectionHandler::OnExitGallery);
    _applicationObserver->QuitEvent.Add(this, &ChatDisconnectionHandler::OnApplicationQuit);
}

void ChatDisconnectionHandler::OnExitGallery() {
    engine::LogInfo("ON EXIT GALLERY -> DISCONNECT");
    Begin();
}

void ChatDisconnectionHandler::Begin() {
    std::erase_if(_disconnections, [](const engine::Task<>& disconnection) { return disconnection.IsFinished(); });
    _disconnections.push_back(DisconnectFromChatAsync());
    _disconnections.back().Forget();
}

void ChatDisconnectionHandler::OnApplicationQuit() {
    engine::LogInfo("APPLICATION QUIT -> DISCONNECT");
    // A client that an exit began to disconnect is not disconnected twice; the quit waits for it in its place.
    Begin();
    // No frame follows a quit, so the leave and the disconnect would be dropped unsent and the service would keep the
    // user as a member and a watcher. A service that does not answer holds the quit for this long at most.
    const auto finished = [this] { return std::ranges::all_of(_disconnections, &engine::Task<>::IsFinished); };
    if (!engine::AwaitAnswersUntil(finished, QuitGrace))
        engine::LogWarning("The chat service did not answer the disconnection before the quit.");
}

engine::Task<> ChatDisconnectionHandler::DisconnectFromChatAsync() {
    // Even without a connected client, and while an earlier disconnect is still out, the repository hears of it, so
    // that a join under way does not outlive the visit.
    co_await _chatRepository->DisconnectAsync();
}

} // namespace velmora
