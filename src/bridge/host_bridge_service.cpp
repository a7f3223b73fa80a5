/*
 * Routes texts between the host and the message bus. An incoming text is parsed, its `event` is
 * looked up in a table, and the handler found there usually turns `data` into a record and posts
 * it. Outgoing texts go through a helper component that this service creates and destroys. The log
 * shows both directions in masked form.
 */
#include "bridge/host_bridge_service.h"

#include "bridge/host_bridge_helper.h"
#include "bridge/host_messages.h"
#include "bridge/loggable_text.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

constexpr const char* LogTag = HostBridgeHelper::LogTag;

// One instance for each record type fits the `Handler` signature of the table. Data that is no
// object, null included, throws before a field is read, so nothing is posted.
template <class Record>
void PostRecord(IMessageBus& messageBus, const engine::Json& data) {
    if (!data.IsObject())
        throw engine::JsonError("expected an object", "data");
    messageBus.Post(DataMessage(engine::FromJson<Record>(data)));
}

void LogLoaderAnimationPlayed(IMessageBus&, const engine::Json&) {
    engine::LogInfo("{} The loader fully covers the screen and the orientation is still locked in portrait; "
                    "starting to set up the scene.",
                    LogTag);
}

} // namespace

HostBridgeService::HostBridgeService(IMessageBus& messageBus)
    : _messageBus(messageBus),
      _flutterEventHandlers{
          {FlutterEnum::OnTokenChange, PostRecord<TokenData>},
          {FlutterEnum::OnGalleryReady, PostRecord<GalleryReadyDto>},
          {FlutterEnum::OnStartVelmoraLoaderAnimationPlayed, LogLoaderAnimationPlayed},
          {FlutterEnum::OnShareResultCallback, PostRecord<OnShareResultData>},
          {FlutterEnum::OnGoldVelmorasChanged, PostRecord<GoldVelmorasChangedDto>},
          {FlutterEnum::OnVelmorasChanged, PostRecord<VelmorasChangedDto>},
      },
      _hostBridgeHelper(engine::SceneObject::Create("__HostBridgeHelper").AddComponent<HostBridgeHelper>()) {
    _hostBridgeHelper->OnFlutterMessage.Add(this, &HostBridgeService::OnFlutterMessageReceived);
}

HostBridgeService::~HostBridgeService() {
    DestroyHelper();
}

void HostBridgeService::SendDataToFlutter(const std::string& message) {
    engine::LogInfo("{} Sending data to Flutter : \n{}", LogTag, LoggableText(message));
    // The helper may be gone already; the text is then logged but not sent.
    if (_hostBridgeHelper)
        _hostBridgeHelper->SendDataToFlutter(message);
}

void HostBridgeService::OnDispose() {
    DestroyHelper();
}

// Called by the disposal and by the destructor, hence the check for a helper that is gone.
void HostBridgeService::DestroyHelper() {
    if (!_hostBridgeHelper)
        return;
    // Comes before the destruction, so that the helper holds no handler of this service while it
    // goes down.
    _hostBridgeHelper->OnFlutterMessage.Remove(this, &HostBridgeService::OnFlutterMessageReceived);
    _hostBridgeHelper->Owner().Destroy();
}

void HostBridgeService::OnFlutterMessageReceived(const std::string& text) {
    engine::LogInfo("{} Received data from Flutter : \n{}", LogTag, LoggableText(text));
    engine::RunGuarded([&] { Handle(text); });
}

void HostBridgeService::Handle(const std::string& text) {
    const engine::Json message = engine::Json::Parse(text);
    if (!message.IsObject())
        throw engine::JsonError("a message of the host must be an object");
    const engine::Json& name = message["event"];
    // A null name is logged as unknown below instead of being read as text. A known name without
    // an entry in the table, such as that of `ExitGallery`, is dropped there without a further log
    // line.
    const auto event = name.IsNull() ? std::nullopt : engine::ParseEnum<FlutterEnum>(name.AsText());
    if (!event)
        engine::LogInfo("{} You passed eventType that we don't know about {}", LogTag, LoggableText(text));
    else if (const auto handler = _flutterEventHandlers.find(*event); handler != _flutterEventHandlers.end())
        handler->second(_messageBus, message["data"]);
}

} // namespace velmora
