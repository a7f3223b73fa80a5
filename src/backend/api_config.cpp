/*
 * Maps the configuration's stored names to the members of ApiConfig and builds request paths from
 * them. A caller picks an endpoint from the configuration and passes it with the ids to
 * EndpointFor, which encodes them before they enter the path.
 */
#include "backend/api_config.h"

#include "engine/net/url.h"
#include "engine/serial/fields.h"
#include "engine/text/format.h"

namespace velmora {

// The strings are the keys in the stored configuration and must stay as they are when a member is
// renamed.
void ApiConfig::Describe(engine::Fields& f) {
    f("_loadedObjectsCount", LoadedObjectsCount);
    f("_tokenEndpoint", TokenEndpoint);
    f("_tokenKey", TokenKey);
    f("_tokenEmail", TokenEmail);
    f("_tokenPassword", TokenPassword);
    f("_userId", UserId);
    f("_returnSecureToken", ReturnSecureToken);
    f("_tokenPath", TokenPath);
    f("_avatarEndpoint", AvatarEndpoint);
    f("_shelfAvatarItemsEndpoint", ShelfAvatarItemsEndpoint);
    f("_shelfAvatarItemsEndpointV2", ShelfAvatarItemsEndpointV2);
    f("_avatarItemEndpoint", AvatarItemEndpoint);
    f("_avatarItemsEndpoint", AvatarItemsEndpoint);
    f("_avatarItemCategoriesEndpoint", AvatarItemCategoriesEndpoint);
    f("_avatarMeItemCategoriesEndpoint", AvatarMeItemCategoriesEndpoint);
    f("_avatarItemTemplatesEndpoint", AvatarItemTemplatesEndpoint);
    f("_snapshotGalleryEndpoint", SnapshotGalleryEndpoint);
    f("_galleryInstanceEndpoint", GalleryInstanceEndpoint);
    f("_myGalleryInstanceEndpoint", MyGalleryInstanceEndpoint);
    f("_userGalleryInstanceEndpoint", UserGalleryInstanceEndpoint);
    f("_userGalleryInstanceByIdEndpoint", UserGalleryInstanceByIdEndpoint);
    f("_sneakersEndpoint", SneakersEndpoint);
    f("_playerEndpoint", PlayerEndpoint);
    f("_userPlayerEndpoint", UserPlayerEndpoint);
    // Here the key and the member differ: the key has no "My".
    f("_sneakerByIdEndpoint", MySneakerByIdEndpoint);
    f("_userSneakerByIdEndpoint", UserSneakerByIdEndpoint);
    f("_unseenAvatarItemsEndpoint", UnseenAvatarItemsEndpoint);
    f("_seenAvatarItemsEndpoint", SeenAvatarItemsEndpoint);
    f("_createChannelEndpoint", CreateChannelEndpoint);
    f("_gallerySpacePurchaseEndpoint", GallerySpacePurchaseEndpoint);
}

// With id 7, "friends/api/player/{0}" becomes "friends/api/player/7". "avatars/api/avatar_items/"
// has no placeholder, so id 42 is appended: "avatars/api/avatar_items/42".
std::string EndpointFor(std::string_view endpoint, std::string_view id) {
    // Encoded before the choice, so both ways get it: a slash inside an id cannot start a new
    // segment.
    const std::string segment = engine::EncodePathSegment(id);
    return endpoint.find("{0}") == endpoint.npos ? engine::JoinUrl(endpoint, segment)
                                                 : engine::Substitute(endpoint, {segment});
}

// Does not append ids, so the endpoint needs both placeholders: ids 7 and 42 turn
// "users/{0}/sneakers/{1}/" into "users/7/sneakers/42/".
std::string EndpointFor(std::string_view endpoint, std::string_view firstId, std::string_view secondId) {
    return engine::Substitute(endpoint, {engine::EncodePathSegment(firstId), engine::EncodePathSegment(secondId)});
}

} // namespace velmora
