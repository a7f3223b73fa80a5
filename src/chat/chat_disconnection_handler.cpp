#include "chat/chat_disconnection_handler.h"

#include "bridge/gallery_scene_state_controller.h"
#include "chat/chat_repository.h"
#include "core/platform/application_support.h"
#include "engine/log/log.h"
#include "engine/net/http.h"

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
    _disconnection = DisconnectFromChatAsync();
    _disconnection.Forget();
}

void ChatDisconnectionHandler::OnApplicationQuit() {
    engine::LogInfo("APPLICATION QUIT -> DISCONNECT");
    // One that an exit began is waited for in its place.
    if (!_isDisconnecting)
        _disconnection = DisconnectFromChatAsync();
    // No frame follows a quit, so the leave and the disconnect would be dropped unsent and the service would keep the
    // user as a member and a watcher. A service that does not answer holds the quit for this long at most.
    if (!engine::AwaitAnswersUntil([this] { return _disconnection.IsFinished(); }, QuitGrace))
        engine::LogWarning("The chat service did not answer the disconnection before the quit.");
    _disconnection.Forget();
}

engine::Task<> ChatDisconnectionHandler::DisconnectFromChatAsync() {
    // Even without a connected client the repository hears of it, so that a join under way does not outlive the visit.
    if (_isDisconnecting)
        co_return;
    _isDisconnecting = true;
    try {
        co_await _chatRepository->DisconnectAsync();
    } catch (...) {
        _isDisconnecting = false;
        throw;
    }
    _isDisconnecting = false;
}

} // namespace velmora
