#pragma once

#include <string>

// The texts that the app posts to the module.

namespace velmora::sandbox {

enum class VisitMode { Preview = 0, Edit = 1 };
enum class ShareResult { Unavailable = 0, Success = 1, Dismissed = 2 };

struct GalleryRequest {
    VisitMode Mode = VisitMode::Preview;
    /// The gallery's owner. Without a gallery id the module looks for this user's gallery.
    std::string UserId, GalleryId;
    std::string ChatKey, WornSneakerId;
};

std::string TokenMessage(const std::string& token, const std::string& userId, const std::string& restApiUrl);
std::string GalleryRequestMessage(const GalleryRequest& request);
std::string ShareResultMessage(ShareResult result);
std::string VelmorasMessage(double balance);
std::string GoldVelmorasMessage(double balance);

/// The "event" of a message in either direction; empty when it has none.
std::string EventName(const std::string& message);
/// The text at a JSON pointer such as "/data/path"; empty when there is none.
std::string MessageText(const std::string& message, const std::string& pointer);

} // namespace velmora::sandbox
