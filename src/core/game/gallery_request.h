#pragma once

#include "core/messages/message_bus.h"
#include "engine/serial/fields.h"

#include <string>

namespace velmora {

enum class GalleryLoadingMode { PREVIEW, EDIT };

/// The host's request to show a gallery. A text that it leaves out is empty.
struct GalleryReadyDto {
    GalleryLoadingMode Mode = GalleryLoadingMode::PREVIEW;
    std::string UserId;
    std::string GalleryId;
    std::string WornSneakerId;
    /// The chat service's key: never log it.
    std::string StreamApiKey;

    void Describe(engine::Fields& f) {
        f("mode", Mode)("userId", UserId)("galleryId", GalleryId);
        f("wornSneakerId", WornSneakerId)("streamApiKey", StreamApiKey);
    }
    void OnLoaded() const {
        if (Mode != GalleryLoadingMode::PREVIEW && Mode != GalleryLoadingMode::EDIT)
            throw engine::JsonError("expected 0 or 1", "mode");
    }
};

using GalleryReadyReceived = DataMessage<GalleryReadyDto>;

} // namespace velmora
