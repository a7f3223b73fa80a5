/*
 * Reads the rotation setting anew on each call; a setting without a value counts as 1, hence as
 * not locked.
 */
#include "core/platform/lock_rotation_service.h"

#include "engine/base/platform.h"

namespace velmora {

bool LockRotationService::LockRotationState() const {
    constexpr int RotatesAutomatically = 1;
    return engine::Host().ReadSystemSetting("accelerometer_rotation").value_or(RotatesAutomatically) !=
           RotatesAutomatically;
}

} // namespace velmora
