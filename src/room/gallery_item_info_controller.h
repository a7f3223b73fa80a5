/*
 * Declares the source of sneaker clicks and the gesture listener behind it. Users subscribe to the
 * interface's event, while the recognizer talks to the final class through the listener methods.
 */
#pragma once

#include "core/gestures/gesture_listener.h"
#include "core/ownership/base_controller.h"
#include "engine/base/event.h"
#include "engine/scene/layers.h"

#include <string>

namespace velmora {

class IGallerySceneController;
class IVelmoraGestureRecognizer;

class IGalleryItemInfoController : public virtual engine::Object {
public:
    /// A sneaker in the room was tapped; the argument is its id. Nobody else gets that tap.
    engine::Event<std::string> ItemClickedEvent;
};

class GalleryItemInfoController final : public BaseController,
                                        public IGalleryItemInfoController,
                                        public IVelmoraGestureRecognizerListener {
public:
    GalleryItemInfoController(IVelmoraGestureRecognizer& gestureRecognizer, IGallerySceneController& sceneController);

    GestureListenerPriority Priority() const override { return GestureListenerPriority::ItemInfo; }
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::All; }
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override;
    // No state is kept from one gesture to the next, so there is nothing to restore here.
    void GestureUnlocked() override {}

private:
    void OnDispose() override;

    IVelmoraGestureRecognizer& _gestureRecognizer;
    // The ray is tested against this layer only, so a sneaker needs its collider on it to be
    // found.
    engine::LayerMask _itemsLayerMask = engine::LayerMask::Of({"GalleryItem"});
};

} // namespace velmora
