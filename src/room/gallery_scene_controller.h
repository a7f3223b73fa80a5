#pragma once

#include "core/scenes/scene_controller.h"

namespace velmora {

/// The gallery scene's controller, as the owner of what is to be disposed when that scene ends.
class IGallerySceneController : public virtual ISceneController, public virtual IDisposableOwner {};

} // namespace velmora
