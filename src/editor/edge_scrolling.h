#pragma once

namespace velmora {

class IGalleryCameraController;

/// Sets the camera gliding when something dragged, which spans `left` to `right` of the viewport, reaches into the zone
/// at an edge of the screen: the further in, the faster. The glide dies away unless this is called in every frame.
void ScrollAtScreenEdges(IGalleryCameraController& cameraController, float left, float right);

} // namespace velmora
