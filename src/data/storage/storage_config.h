#pragma once

#include "model/gallery_storage_service.h"

#include <string>

namespace velmora {

/// The module's config file.
struct StorageConfig {
    /// Of the application that the file belongs to.
    std::string Version;
    TooltipFlags Tooltips;
    /// The gallery that was opened last.
    std::string MainGalleryId;
    /// The player whose avatar picture is stored.
    std::string PlayerId;

    void Describe(engine::Fields& f) {
        f("_version", Version);
        f("IsChooseGalleryTooltipShowed", Tooltips.IsChooseGalleryTooltipShowed);
        f("IsScaleRoomTooltipShowed", Tooltips.IsScaleRoomTooltipShowed);
        f("IsGraffitiTooltipShowed", Tooltips.IsGraffitiTooltipShowed);
        f("IsNicheStretchTooltipShowed", Tooltips.IsNicheStretchTooltipShowed);
        f("IsFirstTimeGalleryOpen", Tooltips.IsFirstTimeGalleryTooltipShowed);
        f("IsIntroduceTooltipShowed", Tooltips.IsIntroduceTooltipShowed);
        f("IsSwitchingGalleriesTooltipShowed", Tooltips.IsSwitchingGalleriesTooltipShowed);
        f("MainGalleryId", MainGalleryId)("PlayerId", PlayerId);
    }
};

} // namespace velmora
