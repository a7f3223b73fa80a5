/*
 * Makes a scene object in two phases: whatever can suspend, the picture and for a window its mask,
 * is awaited first, and the object is then built and set up without another wait. RequirePicture
 * turns a missing sequence, or one without a first sprite, into an exception. The config and the
 * repository are held by reference, so both must outlive a call that is still waiting.
 */
#include "data/gallery/gallery_item_factory_service.h"

#include "backend/dto_repository.h"
#include "engine/scene/templates.h"
#include "model/gallery_item_factory_config.h"
#include "model/gallery_utility.h"
#include "model/room_objects.h"

namespace velmora {

std::string MaskUrlOf(const GalleryItemConfigurationDto& properties) {
    return properties.Type == GalleryItemType::Window ? properties.MaskImageUrl.value_or("") : "";
}

engine::Task<engine::Ref<IGalleryItem>>
GalleryItemFactoryService::CreateGalleryItem(GalleryItemApiDtoPtr galleryItemApiDto, engine::CancellationToken token) {
    if (!galleryItemApiDto || !galleryItemApiDto->GalleryItemProperties)
        throw std::invalid_argument("The item record has no placement properties.");
    const std::string& templateKey = _config.TemplateFor(galleryItemApiDto->GalleryItemProperties->Type);
    const std::string maskUrl = MaskUrlOf(*galleryItemApiDto->GalleryItemProperties);

    // The pictures come first, so that no half-made object waits in the scene.
    const SpriteSequencePtr picture = co_await RequirePicture(galleryItemApiDto->ImageUrl.value_or(""), token);
    SpriteSequencePtr mask;
    if (!maskUrl.empty())
        mask = co_await RequirePicture(maskUrl, token);
    // The last point at which to stop: a cancellation seen here costs no object, and nothing below
    // waits again.
    token.ThrowIfCanceled();

    const engine::Ref<IGalleryItem> item = engine::Instantiate<IGalleryItem>(templateKey);
    try {
        item->Transform().SetPosition(GalleryUtility::NotVisiblePosition);
        item->Init(_config, *galleryItemApiDto, picture);
        if (mask)
            item.As<IGalleryWindow>()->SetupMaskSprite(mask->FirstSprite());
    } catch (...) {
        // Init or the mask step may throw once the object exists, and the caller would have no
        // reference by which to remove it.
        item->Destroy();
        throw;
    }
    co_return item;
}

engine::Task<SpriteSequencePtr> GalleryItemFactoryService::RequirePicture(std::string url,
                                                                          engine::CancellationToken token) {
    SpriteSequencePtr picture = co_await _dtoRepository.GetIconByUrl(std::move(url), token);
    if (!picture || !picture->FirstSprite())
        throw std::runtime_error("Its picture could not be loaded.");
    co_return picture;
}

} // namespace velmora
