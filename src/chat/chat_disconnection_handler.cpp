#include "chat/chat_disconnection_handler.h"

#include "bridge/gallery_scene_state_controller.h"
#include "chat/chat_repository.h"
#include "core/platform/application_support.h"
#include "engine/log/log.h"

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
    DisconnectFromChatAsync().Forget();
}

void ChatDisconnectionHandler::OnApplicationQuit() {
    engine::LogInfo("APPLICATION QUIT -> DISCONNECT");
    DisconnectFromChatAsync().Forget();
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
