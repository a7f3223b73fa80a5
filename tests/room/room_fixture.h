#pragma once

#include "engine/inject/container.h"
#include "model/gallery_backend_repository.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery.h"
#include "room/gallery_controller.h"
#include "support/render_test.h"

namespace velmora::test {

/// The shipped start-up and gallery scenes with no visit running, and an empty room of 15 units.
class RoomFixture : public RenderTest {
protected:
    RoomFixture();

    template <class T>
    T& Resolve() const {
        return _container->Resolve<T>();
    }
    IGalleryController& Controller() const { return Resolve<IGalleryController>(); }
    IGalleryCameraController& Camera() const { return Resolve<IGalleryCameraController>(); }
    IGalleryBackendRepository& Repository() const { return Resolve<IGalleryBackendRepository>(); }
    Gallery& Room() const { return Resolve<Gallery>(); }

    /// Builds an item from the shipped templates, with a picture of that many pixels, and hands it to the room as a
    /// load would. `record` holds the record's other members.
    engine::Ref<IGalleryItem> Place(GalleryItemType type, const std::string& properties, const std::string& record,
                                    engine::Vector2Int pixels = {240, 240});
    /// A container with the id "box" around (3, 2), whose one slot reaches from (2, 1.5) to (4, 2.5).
    engine::Ref<IGalleryItemSlot> PlaceSlot(GalleryItemSlotType type, GalleryItemType mask);
    /// A sneaker of 0.6 by 0.5 whose sole is at (x, 1.5) in that container.
    engine::Ref<IGalleryItemForSlot> PlaceSneaker(const std::string& id, float x);

    /// Pixels from the lower left.
    void Tap(engine::Vector2 point);
    /// A horizontal pan of 20 frames. The finger rests before it lifts, unless it flings.
    void Pan(float fromX, float toX, bool flings = false);

private:
    engine::Ref<engine::Container> _container;
};

/// Matches a vector by its x and y.
testing::Matcher<engine::Vector2> IsNear(float x, float y);

} // namespace velmora::test
