#pragma once

#include "bridge/flutter_enum.h"
#include "bridge/host_messages.h"
#include "engine/serial/fields.h"

#include <optional>
#include <string>

// The envelopes of the channel to the host: {"event": "…", "data": …}.

namespace velmora {

struct BaseFlutterDto {
    std::string Event;

    void Describe(engine::Fields& f) { f("event", Event); }
};

/// An envelope without the key "data".
template <FlutterEnum Name>
struct FlutterEventDto : BaseFlutterDto {
    FlutterEventDto() : BaseFlutterDto{engine::EnumName(Name)} {}
};

template <FlutterEnum Name, class Payload>
struct FlutterDataDto : FlutterEventDto<Name> {
    explicit FlutterDataDto(Payload data = {}) : Data(std::move(data)) {}

    Payload Data;

    void Describe(engine::Fields& f) {
        BaseFlutterDto::Describe(f);
        f("data", Data);
    }
};

struct ShareData {
    /// The full path of the picture to share.
    std::string FilePath;
    std::string GalleryId;

    void Describe(engine::Fields& f) { f("path", FilePath)("galleryId", GalleryId); }
};

struct VibrationData {
    int Level = 0;

    void Describe(engine::Fields& f) { f("level", Level); }
};

using FlutterInitialDto = FlutterEventDto<FlutterEnum::Initial>;
using FlutterExitGalleryDto = FlutterEventDto<FlutterEnum::ExitGallery>;
using FlutterRefreshSnapshotDto = FlutterEventDto<FlutterEnum::RefreshSnapshot>;
/// Its data is always sent as null.
using FlutterGalleryReadyDto = FlutterDataDto<FlutterEnum::GalleryReady, std::optional<GalleryReadyDto>>;
using FlutterShareData = FlutterDataDto<FlutterEnum::Share, ShareData>;
using FlutterVibrationData = FlutterDataDto<FlutterEnum::PlayVibration, VibrationData>;

// As the host would send them.
using FlutterTokenData = FlutterDataDto<FlutterEnum::OnTokenChange, TokenData>;
using FlutterShareCallbackData = FlutterDataDto<FlutterEnum::OnShareResultCallback, OnShareResultData>;

} // namespace velmora
