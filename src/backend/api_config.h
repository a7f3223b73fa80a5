#pragma once

#include <string>
#include <string_view>

namespace velmora::engine {
class Fields;
}

namespace velmora {

/// The backend's paths, relative to the base URL that the host sends. Authored in config/api.json and read-only at run
/// time. Ids go into a path through `EndpointFor`, never by hand.
struct ApiConfig {
    /// How many of a gallery's items load at the same time; at least 1.
    int LoadedObjectsCount = 2;

    /// The development sign-in: the identity service's address, ending in "/v1/", its key and an account. They ship
    /// empty; a developer fills them in locally. Never log them.
    std::string TokenEndpoint;
    std::string TokenKey;
    std::string TokenEmail;
    std::string TokenPassword;
    std::string UserId;
    bool ReturnSecureToken = true;
    /// The token file's name in the data folder.
    std::string TokenPath = "Token";
    /// A development backend's address.
    std::string AvatarEndpoint;

    std::string ShelfAvatarItemsEndpoint = "avatars/api/users/me/shelf/avatar_items";
    std::string ShelfAvatarItemsEndpointV2 = "avatars/api/v2/users/me/shelf/avatar_items";
    std::string AvatarItemEndpoint = "avatars/api/avatar_items/";
    std::string AvatarItemsEndpoint = "avatars/api/v1.1/users/me/avatar_items";
    std::string AvatarItemCategoriesEndpoint = "avatars/api/avatar_item_categories";
    std::string AvatarMeItemCategoriesEndpoint = "avatars/api/users/me/avatar_item_categories";
    std::string AvatarItemTemplatesEndpoint = "avatars/api/avatar_item_templates";
    std::string SnapshotGalleryEndpoint = "media-provider/api/images/upload/gallery";
    std::string GalleryInstanceEndpoint = "avatars/api/gallery-instances";
    std::string MyGalleryInstanceEndpoint = "avatars/api/users/me/gallery-instances";
    std::string UserGalleryInstanceEndpoint = "avatars/api/users/{0}/gallery-instances";
    std::string UserGalleryInstanceByIdEndpoint = "avatars/api/gallery-instances/{0}";
    std::string SneakersEndpoint = "marketplace/api/users/me/sneakers";
    std::string PlayerEndpoint = "friends/api/player/me";
    std::string UserPlayerEndpoint = "friends/api/player/{0}";
    std::string MySneakerByIdEndpoint = "marketplace/api/users/me/sneakers/";
    std::string UserSneakerByIdEndpoint = "marketplace/api/users/{0}/sneakers/{1}/";
    std::string UnseenAvatarItemsEndpoint = "avatars/api/users/me/unseen_avatar_items";
    std::string SeenAvatarItemsEndpoint = "avatars/api/unseen_avatar_items";
    std::string CreateChannelEndpoint = "friends/api/channel?channelWithToken=true";
    std::string GallerySpacePurchaseEndpoint = "avatars/api/gallery-instances/{0}/space/purchase";

    void Describe(engine::Fields& f);
};

/// The endpoint with the id in place of "{0}", or else as a further segment. An id is always exactly one segment:
/// it is encoded, and "", "." and ".." throw `std::invalid_argument`.
std::string EndpointFor(std::string_view endpoint, std::string_view id);
std::string EndpointFor(std::string_view endpoint, std::string_view firstId, std::string_view secondId);

} // namespace velmora
