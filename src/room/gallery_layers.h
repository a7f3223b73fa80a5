#pragma once

#include "model/gallery.h"
#include "room/live_list.h"

namespace velmora {

/// A plane of the room, whose objects are its children.
///
/// Authored, each optional: "_placementType", "_backLayer" and "_frontLayer".
class GalleryLayerActor : public BaseActor, public virtual IGalleryLayer {
public:
    float OriginZ() const final { return Transform().Position().z; }
    engine::Plane GetPlane() const final { return engine::Plane::Through({0, 0, OriginZ()}, {0, 0, 1}); }
    engine::Ref<IGalleryLayer> BackLayer() const final { return _backLayer; }
    engine::Ref<IGalleryLayer> FrontLayer() const final { return _frontLayer; }
    velmora::PlacementType PlacementType() const final { return _placementType; }
    const GalleryItemList& Objects() const final { return _objects.All(); }
    const GalleryNicheList& Niches() const final { return _niches.All(); }
    const GalleryGraffitiList& Graffities() const final { return _graffities.All(); }

    void Setup(engine::Ref<IGallery> gallery) { _gallery = std::move(gallery); }
    void AddGalleryObject(engine::Ref<IGalleryItem> gridItem) override;
    void RemoveGalleryObject(engine::Ref<IGalleryItem> gridItem) final;
    void Clear() final;

    void Describe(engine::Fields& f) override;

protected:
    GalleryLayerActor() = default;

    /// Makes it a child, at its local position, without listing it.
    void Adopt(IGalleryItem& item);

    /// Only the main layer has any.
    LiveList<IGalleryNicheActor> _niches;
    LiveList<IGalleryGraffitiActor> _graffities;

private:
    LiveList<IGalleryItem> _objects;
    velmora::PlacementType _placementType{};
    engine::Ref<IGalleryLayer> _backLayer, _frontLayer;
    engine::Ref<IGallery> _gallery;
};

/// A layer that holds plain objects only.
class GalleryLayerActorFloor final : public GalleryLayerActor {};

/// The main layer, in the wall's plane. It lists niches and graffiti apart from its objects.
class GalleryLayerActorFloorNearWall final : public GalleryLayerActor {
public:
    /// A niche or a graffiti goes into its own list, as it is: this is how a removed one comes back.
    void AddGalleryObject(engine::Ref<IGalleryItem> gridItem) override;
    /// Gives the niche its default width.
    engine::Ref<IGalleryItem> AddNiche(engine::Ref<IGalleryNicheActor> niche, engine::Vector3 position);
    void AddGraffiti(engine::Ref<IGalleryGraffitiActor> graffiti, engine::Vector3 position);
};

} // namespace velmora
