#pragma once

#include "engine/render/texture.h"
#include "engine/serial/date_time.h"
#include "model/gallery_types.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// A gallery as the chooser and the shop show it. The screens share one object and change it in place.
struct GalleryData {
    std::string Id;
    bool IsEmpty = false;
    std::string Name;
    /// Null until the chooser has loaded it.
    engine::TexturePtr Snapshot;
    /// Where the avatar stands in the snapshot, as a fraction of its width.
    float SnapshotAvatarPivot = 0;
    int Price = 200000;
    GalleryVisibilityType VisibilityType = GalleryVisibilityType::OnlyMe;
};

using GalleryDataPtr = std::shared_ptr<GalleryData>;

struct GalleriesDataList {
    std::vector<GalleryDataPtr> Galleries;
    /// The id of the gallery that is shown first; it may be empty.
    std::string SelectedGallery;

    void Add(GalleryDataPtr gallery) { Galleries.push_back(std::move(gallery)); }
};

/// The storage's summary of a gallery.
struct GalleryInfoDto {
    /// The name of `VisibilityType`.
    std::string Visibility;
    std::string Id, Name, TemplateId;
    engine::DateTime VisitTime{};
    bool IsEmpty = false;
    float SnapshotAvatarPivot = 0;

    GalleryVisibilityType VisibilityType() const { return _visibilityType; }
    /// Also sets `Visibility`.
    void SetVisibilityType(GalleryVisibilityType type);
    /// Reads `Visibility`, a name or a number; anything else is `OnlyMe`.
    void Init();

private:
    GalleryVisibilityType _visibilityType = GalleryVisibilityType::OnlyMe;
};

struct GalleriesInfoListDto {
    std::vector<GalleryInfoDto> GalleriesInfo;
};

} // namespace velmora
