#pragma once

#include "engine/scene/raycast.h"
#include "model/room_objects.h"

namespace velmora {

/// A plane of the room, parallel to the wall, and what stands in it.
class IGalleryLayer : public virtual IActor {
public:
    virtual float OriginZ() const = 0;
    virtual engine::Ref<IGalleryLayer> BackLayer() const = 0;
    virtual engine::Ref<IGalleryLayer> FrontLayer() const = 0;
    virtual velmora::PlacementType PlacementType() const = 0;
    /// Niches and graffiti are not among them.
    virtual const GalleryItemList& Objects() const = 0;
    virtual const GalleryNicheList& Niches() const = 0;
    virtual const GalleryGraffitiList& Graffities() const = 0;
    virtual engine::Plane GetPlane() const = 0;

    virtual void AddGalleryObject(engine::Ref<IGalleryItem> gridItem) = 0;
    virtual void RemoveGalleryObject(engine::Ref<IGalleryItem> gridItem) = 0;
    /// Destroys everything in it.
    virtual void Clear() = 0;
};

} // namespace velmora
