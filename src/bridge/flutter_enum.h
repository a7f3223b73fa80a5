#pragma once

namespace velmora {

/// The events of the channel to the host. A member's name is its name on the wire; those that begin with "On" come
/// from the host.
enum class FlutterEnum {
    GalleryReady,
    OnGalleryReady,
    OnTokenChange,
    ExitGallery,
    PlayVibration,
    SendMxpEvent,
    StartVelmoraLoader,
    OnStartVelmoraLoaderAnimationPlayed,
    StopVelmoraLoader,
    Initial,
    RefreshSnapshot,
    Share,
    OnShareResultCallback,
    OnGoldVelmorasChanged,
    OnVelmorasChanged,
};

} // namespace velmora
