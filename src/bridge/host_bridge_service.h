#pragma once

#include "bridge/flutter_enum.h"
#include "core/ownership/base_service.h"
#include "engine/base/ref.h"
#include "engine/serial/json.h"

#include <map>
#include <string>

namespace velmora {

class HostBridgeHelper;
class IMessageBus;

/// The way to the host. What the host says arrives on the message bus: see host_messages.h.
///
///     _hostBridgeService.SendDataToFlutter(engine::WriteJson(FlutterShareData({path, galleryId})));
class IHostBridgeService : public virtual IService {
public:
    /// Takes an envelope of flutter_dto.h, as JSON. The host never answers inside the call.
    virtual void SendDataToFlutter(const std::string& message) = 0;
};

/// Listens to the host from its construction on. A message that it cannot read is logged and dropped.
class HostBridgeService final : public BaseService, public IHostBridgeService {
public:
    explicit HostBridgeService(IMessageBus& messageBus);
    ~HostBridgeService() override;

    void SendDataToFlutter(const std::string& message) override;

private:
    using Handler = void (*)(IMessageBus& messageBus, const engine::Json& data);

    void OnDispose() override;
    void DestroyHelper();
    void OnFlutterMessageReceived(const std::string& text);
    void Handle(const std::string& text);

    IMessageBus& _messageBus;
    std::map<FlutterEnum, Handler> _flutterEventHandlers;
    engine::Ref<HostBridgeHelper> _hostBridgeHelper;
};

} // namespace velmora
