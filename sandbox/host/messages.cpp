/*
 * Builds the JSON texts that the app posts to the module and reads single texts out of messages.
 * Each builder only names its event and fields, and Envelope gives them their common shape.
 * Reading is lenient: broken JSON or an absent field gives an empty string.
 */
#include "host/messages.h"

#include <nlohmann/json.hpp>

namespace velmora::sandbox {
namespace {

using Json = nlohmann::json;

// A balance of 5 becomes {"data":{"velmoras":5.0},"event":"OnVelmorasChanged"}; the keys come out
// sorted.
std::string Envelope(const char* event, Json data) {
    return Json{{"event", event}, {"data", std::move(data)}}.dump();
}

} // namespace

std::string TokenMessage(const std::string& token, const std::string& userId, const std::string& restApiUrl) {
    return Envelope("OnTokenChange", {{"token", token}, {"localId", userId}, {"restApiUrl", restApiUrl}});
}

// The mode is written as its number, so Edit goes out as 1. The values of VisitMode are therefore
// part of the message format, as are those of ShareResult.
std::string GalleryRequestMessage(const GalleryRequest& request) {
    return Envelope("OnGalleryReady", {{"mode", request.Mode},
                                       {"userId", request.UserId},
                                       {"galleryId", request.GalleryId},
                                       {"wornSneakerId", request.WornSneakerId},
                                       {"streamApiKey", request.ChatKey}});
}

std::string ShareResultMessage(ShareResult result) {
    return Envelope("OnShareResultCallback", {{"result", result}});
}

std::string VelmorasMessage(double balance) {
    return Envelope("OnVelmorasChanged", {{"velmoras", balance}});
}

std::string GoldVelmorasMessage(double balance) {
    return Envelope("OnGoldVelmorasChanged", {{"goldVelmoras", balance}});
}

std::string EventName(const std::string& message) {
    return MessageText(message, "/event");
}

std::string MessageText(const std::string& message, const std::string& pointer) {
    const Json json = Json::parse(message, nullptr, false);
    const Json::json_pointer place(pointer);
    // The check must come first, because reading a const value at a place that does not exist is
    // not allowed. A number or an object there also gives "".
    return json.contains(place) && json[place].is_string() ? json[place].get<std::string>() : "";
}

} // namespace velmora::sandbox
