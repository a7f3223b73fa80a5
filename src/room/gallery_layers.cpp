/*
 * Keeps each item of a layer both as a child of the layer's transform and in a list. Plain objects
 * share one list, and the near-wall layer sorts niches and graffiti into two others.
 */
#include "room/gallery_layers.h"

namespace velmora {

using engine::Ref;
using engine::Vector3;

VELMORA_COMPONENT(GalleryLayerActorFloor);
VELMORA_COMPONENT(GalleryLayerActorFloorNearWall);

void GalleryLayerActor::Adopt(IGalleryItem& item) {
    item.SetupGalleryLayer(this);
    item.SetParent(&Transform(), false);
}

void GalleryLayerActor::AddGalleryObject(Ref<IGalleryItem> gridItem) {
    Adopt(*gridItem);
    _objects.Add(gridItem);
}

// The caller need not know the item's kind, so all three lists are asked. Unlike Clear, this
// leaves the item alive and does not touch its parent.
void GalleryLayerActor::RemoveGalleryObject(Ref<IGalleryItem> gridItem) {
    _objects.Remove(gridItem);
    _niches.Remove(gridItem);
    _graffities.Remove(gridItem);
}

void GalleryLayerActor::Clear() {
    _objects.DestroyAll();
    _niches.DestroyAll();
    _graffities.DestroyAll();
}

void GalleryLayerActor::Describe(engine::Fields& f) {
    f("_placementType", _placementType).Optional("_backLayer", _backLayer).Optional("_frontLayer", _frontLayer);
}

void GalleryLayerActorFloorNearWall::AddGalleryObject(Ref<IGalleryItem> gridItem) {
    if (const auto niche = gridItem.As<IGalleryNicheActor>())
        _niches.Add(niche);
    else if (const auto graffiti = gridItem.As<IGalleryGraffitiActor>())
        _graffities.Add(graffiti);
    else
        return GalleryLayerActor::AddGalleryObject(gridItem);
    // Plain objects have returned by now, since the base method adopts them itself.
    Adopt(*gridItem);
}

Ref<IGalleryItem> GalleryLayerActorFloorNearWall::AddNiche(Ref<IGalleryNicheActor> niche, Vector3 position) {
    AddGalleryObject(niche);
    niche->InitSize();
    // The position comes after the adoption, because a new parent with the local position kept
    // would shift the item in the world.
    niche->SetPosition(position, false);
    niche->SetActive(true);
    return niche;
}

void GalleryLayerActorFloorNearWall::AddGraffiti(Ref<IGalleryGraffitiActor> graffiti, Vector3 position) {
    AddGalleryObject(graffiti);
    graffiti->SetPosition(position, false);
    graffiti->SetActive(true);
}

} // namespace velmora
