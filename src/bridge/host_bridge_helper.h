#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace velmora {

/// The module's end of the channel to the host. Its object outlives all scenes.
class HostBridgeHelper final : public engine::Component {
public:
    static constexpr const char* LogTag = "[Flutter-Bridge]";

    /// Each text of the host, as it came.
    engine::Event<const std::string&> OnFlutterMessage;

    /// Writes no log line.
    void SendDataToFlutter(const std::string& text) const;
    /// For development without a host: after two seconds, delivers a token message made from config/development.json.
    engine::Routine GetToken();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFlutterMessageReceived(const std::string& text);
};

} // namespace velmora
