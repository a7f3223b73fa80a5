/*
 * Sends the host a vibration envelope with the given level, then waits for the end of the frame.
 */
#include "bridge/haptic_service.h"

#include "bridge/flutter_dto.h"
#include "bridge/host_bridge_service.h"
#include "engine/async/wait.h"

namespace velmora {

engine::Task<> HapticService::Vibrate(int level) {
    _hostBridgeService.SendDataToFlutter(engine::WriteJson(FlutterVibrationData({level})));
    co_await engine::Yield(engine::Phase::EndOfFrame, DisposableToken());
}

} // namespace velmora
