#pragma once

#include "core/ownership/base_service.h"
#include "model/gallery_item.h"

namespace velmora {

class IDtoRepository;

class IGalleryItemFactoryService : public virtual IService {
public:
    /// Makes the scene object of a record whose `GalleryItemProperties` are set. It has no parent and stands out of
    /// sight. A picture that cannot be had is a failure, and a failure leaves no object behind.
    virtual engine::Task<engine::Ref<IGalleryItem>> CreateGalleryItem(GalleryItemApiDtoPtr galleryItemApiDto,
                                                                      engine::CancellationToken token) = 0;
};

class GalleryItemFactoryService final : public BaseService, public IGalleryItemFactoryService {
public:
    GalleryItemFactoryService(const GalleryItemFactoryConfig& config, IDtoRepository& dtoRepository)
        : _config(config), _dtoRepository(dtoRepository) {}

    engine::Task<engine::Ref<IGalleryItem>> CreateGalleryItem(GalleryItemApiDtoPtr galleryItemApiDto,
                                                              engine::CancellationToken token) override;

private:
    engine::Task<std::shared_ptr<SpriteSequence>> RequirePicture(std::string url, engine::CancellationToken token);

    const GalleryItemFactoryConfig& _config;
    IDtoRepository& _dtoRepository;
};

/// The address of a window's mask; empty for a window without one and for every other kind.
std::string MaskUrlOf(const GalleryItemConfigurationDto& properties);

} // namespace velmora
