#pragma once

#include "core/ownership/base_service.h"

namespace velmora {

class IHostBridgeService;

/// Asks the host to vibrate.
class IHapticService : public virtual IService {
public:
    virtual void PlaceObject() = 0;
    virtual void DeleteObject() = 0;
    virtual void GrabObject() = 0;
};

class HapticService final : public BaseService, public IHapticService {
public:
    explicit HapticService(IHostBridgeService& hostBridgeService) : _hostBridgeService(hostBridgeService) {}

    void PlaceObject() override { Vibrate(0).Forget(); }
    void DeleteObject() override { Vibrate(0).Forget(); }
    void GrabObject() override { Vibrate(0).Forget(); }

    /// Sends at once, and ends with the frame.
    engine::Task<> Vibrate(int level);

private:
    IHostBridgeService& _hostBridgeService;
};

} // namespace velmora
