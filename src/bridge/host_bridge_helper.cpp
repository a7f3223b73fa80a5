/*
 * Passes texts between the platform's host channel and the listeners of `OnFlutterMessage`, from
 * the component's creation to its destruction. An incoming text is logged first, by its event name
 * or else in masked form, and then raised unchanged.
 */
#include "bridge/host_bridge_helper.h"

#include "bridge/flutter_dto.h"
#include "bridge/loggable_text.h"
#include "engine/async/wait.h"
#include "engine/base/platform.h"
#include "engine/scene/scene_object.h"

namespace velmora {

void HostBridgeHelper::SendDataToFlutter(const std::string& text) const {
    engine::Host().SendToHost(text);
}

engine::Routine HostBridgeHelper::GetToken() {
    co_await engine::Delay(2);
    // Raised through the same event as a text of the host, so listeners handle both in one way.
    OnFlutterMessage.Raise(engine::WriteJson(FlutterTokenData(*engine::LoadAsset<TokenData>("config/development"))));
}

void HostBridgeHelper::OnCreate() {
    engine::LogInfo("{} {}", LogTag, Owner().Name());
    Owner().KeepAcrossScenes();
    engine::HostEvents().MessageEvent.Add(this, &HostBridgeHelper::OnFlutterMessageReceived);
}

void HostBridgeHelper::OnDestroy() {
    engine::HostEvents().MessageEvent.Remove(this, &HostBridgeHelper::OnFlutterMessageReceived);
}

void HostBridgeHelper::OnFlutterMessageReceived(const std::string& text) {
    try {
        engine::LogInfo("{} Received direct call from Flutter as JSON : {}", LogTag,
                        engine::Json::Parse(text)["event"].AsText());
    } catch (const engine::JsonError&) {
        // Only the log line depends on the parse: a text that fails it is still raised below.
        engine::LogInfo("{} Received direct call from Flutter : {}", LogTag, LoggableText(text));
    }
    OnFlutterMessage.Raise(text);
}

} // namespace velmora
