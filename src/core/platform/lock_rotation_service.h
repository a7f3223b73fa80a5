#pragma once

#include "core/ownership/base_service.h"
#include "engine/base/event.h"

namespace velmora {

class ILockRotationService : public virtual IService {
public:
    /// Never raised: the system does not announce a change.
    engine::Event<bool> LockRotationChangedEvent;

    /// Whether the player has turned off the device's automatic rotation; false where that cannot be told.
    virtual bool LockRotationState() const = 0;
};

class LockRotationService final : public BaseService, public ILockRotationService {
public:
    bool LockRotationState() const override;
};

} // namespace velmora
