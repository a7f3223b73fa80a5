/*
 * Turns a finished tap into a sneaker click. The controller listens to the recognizer from
 * construction until disposal, casts a ray from the main camera through the tap, and raises its
 * event for the sneaker it hits.
 */
#include "room/gallery_item_info_controller.h"

#include "core/gestures/gesture_hub.h"
#include "engine/render/camera.h"
#include "engine/scene/raycast.h"
#include "room/gallery_scene_controller.h"
#include "room/items/slot_items.h"

namespace velmora {

GalleryItemInfoController::GalleryItemInfoController(IVelmoraGestureRecognizer& gestureRecognizer,
                                                     IGallerySceneController& sceneController)
    : _gestureRecognizer(gestureRecognizer) {
    _gestureRecognizer.AddListener(this);
    // The scene controller becomes the owner, so the scene's end disposes this and takes the
    // listener off again.
    sceneController.AddOwnership(this);
}

void GalleryItemInfoController::OnDispose() {
    _gestureRecognizer.Unlock(this);
    _gestureRecognizer.RemoveListener(this);
}

bool GalleryItemInfoController::GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) {
    constexpr float Reach = 100;
    if (mode != GestureMode::Tap || state != engine::GestureRecognizerState::Ended)
        return false;
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(_gestureRecognizer.Focus());
    const auto hit = engine::Raycast(ray, Reach, _itemsLayerMask);
    // Any other item under the tap gives null here, and its tap is left unclaimed.
    const auto sneakers = hit ? hit->Collider->Owner().GetComponent<GalleryItemForSlotSneakers>() : nullptr;
    if (!sneakers)
        return false;
    ItemClickedEvent.Raise(sneakers->Id());
    return true;
}

} // namespace velmora
