#pragma once

#include "engine/async/task.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <chrono>
#include <memory>
#include <vector>

namespace velmora {

class ChatRepository;
class IApplicationSupport;
class IGallerySceneStateController;

/// Drops the chat when the module leaves a gallery and when the app quits; a scene component that lives across
/// visits. An exit while a join is under way stops that join too.
class ChatDisconnectionHandler final : public engine::Component, public engine::IInjectable {
public:
    /// How long a quit waits for the service to answer the leave and the disconnect.
    static constexpr std::chrono::milliseconds QuitGrace{1000};

    void OnExitGallery();
    engine::Task<> DisconnectFromChatAsync();

    void Inject(engine::Container& container) override { container.Call(this, &ChatDisconnectionHandler::Construct); }
    void Describe(engine::Fields& f) override { f.Required("_chatRepository", _chatRepository); }

private:
    void Construct(IGallerySceneStateController& gallerySceneStateController, IApplicationSupport& applicationObserver);
    void OnStart() override;
    void OnApplicationQuit();
    void Begin();

    std::shared_ptr<ChatRepository> _chatRepository;
    IGallerySceneStateController* _gallerySceneStateController = nullptr;
    IApplicationSupport* _applicationObserver = nullptr;
    /// The disconnections begun that may not have finished: one a visit, since the service may answer slowly.
    std::vector<engine::Task<>> _disconnections;
};

} // namespace velmora
