#pragma once

#include "core/ownership/base_service.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "model/gallery_data.h"
#include "model/storage_gallery_data.h"
#include "model/wire/gallery_instance_dto.h"

#include <string>

namespace velmora {

class IGallery;

/// Which hints the player has been shown.
struct TooltipFlags {
    bool IsChooseGalleryTooltipShowed = false, IsScaleRoomTooltipShowed = false, IsGraffitiTooltipShowed = false;
    bool IsNicheStretchTooltipShowed = false, IsFirstTimeGalleryTooltipShowed = false;
    bool IsIntroduceTooltipShowed = false, IsSwitchingGalleriesTooltipShowed = false;
};

/// What the module keeps on the device. A damaged file counts as absent, and a write that fails throws `FileError`.
/// An id that cannot be part of a file name has no files: reading finds none, and writing throws.
class IGalleryStorageService : public virtual IService {
public:
    engine::Event<> GalleriesIsDirtyEvent;

    /// No gallery has been opened with this version of the application.
    virtual bool NeedReset() const = 0;
    /// A gallery file is being read or written.
    virtual bool IsBusy() const = 0;
    /// The next object id.
    virtual std::string UniqueId() = 0;

    virtual const TooltipFlags& Tooltips() const = 0;
    /// A flag never turns back until the application's version changes. A failure to store it is only logged.
    ///
    ///     storage.SetTooltipShowed(&TooltipFlags::IsGraffitiTooltipShowed);
    virtual void SetTooltipShowed(bool TooltipFlags::*flag, bool showed = true) = 0;

    /// Writes the preview that a starter gallery is created with, and answers its path.
    virtual engine::Task<std::string> CreateEmptyGallerySnapShot() = 0;
    /// Makes and writes the record of a gallery that was just created.
    virtual engine::Task<StorageGalleryDataPtr> SaveEmptyGallery(GalleryInstanceApiDtoPtr gallery) = 0;
    /// A new record when there is no file.
    virtual engine::Task<StorageGalleryDataPtr> LoadGalleryById(std::string id) = 0;
    /// Remembers the gallery as the last one opened, and stores its preview unless there is one. A preview that cannot
    /// be had is only logged. Answers the same record.
    virtual engine::Task<StorageGalleryDataPtr> SaveGalleryFromDto(StorageGalleryDataPtr galleryData) = 0;
    /// Does nothing without a gallery or its id, or while busy.
    virtual void SaveGallery(engine::Ref<IGallery> gallery, bool resetEmptyFlag) = 0;
    virtual void SaveGalleryVisitTime(engine::Ref<IGallery> gallery) = 0;
    /// Changes the name and the visibility in the gallery's file, and throws when there is none.
    virtual void SaveGalleryPreferences(const GalleryData& data) = 0;

    /// The configured empty snapshot when there is no file.
    virtual engine::Task<engine::TexturePtr> GetGallerySnapshot(std::string galleryId) = 0;
    /// Answers the path.
    virtual engine::Task<std::string> SavePlayerAvatar(std::string playerId, engine::TexturePtr texture) = 0;

    /// Fails with `NotImplemented`.
    virtual engine::Task<GalleriesInfoListDto> GetGalleriesInfoList() = 0;
    /// Has no effect.
    virtual engine::Task<> ResetGallery(GalleryDataPtr galleryData) = 0;
    virtual void LogGalleryFromChooseGallery(std::string galleryId) = 0;
    virtual std::string GetGalleryFromChooseGallery() const = 0;
};

} // namespace velmora
