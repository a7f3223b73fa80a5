/*
 * Converts the depth to which a dragged span reaches into an edge zone into camera velocity.
 */
#include "editor/edge_scrolling.h"

#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"

namespace velmora {

void ScrollAtScreenEdges(IGalleryCameraController& cameraController, float left, float right) {
    const float zone = GalleryUtility::CameraStartMovingThreshold();
    const float speed = GalleryUtility::CameraStartMovingThresholdParam();
    // With a zone of 0.1 and speed 5, left at 0.04 gives -0.3.
    if (left < zone)
        cameraController.SetVelocity(speed * (left - zone));
    else if (right > 1 - zone)
        cameraController.SetVelocity(speed * (right - 1 + zone));
}

} // namespace velmora
