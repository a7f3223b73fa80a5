/*
 * Pairs the fields of the player and user records with their wire names; a member can be renamed
 * freely, while the quoted names must stay as the other side knows them.
 */
#include "model/wire/player_dto.h"

#include "engine/serial/fields.h"

namespace velmora {

void PlayerDto::Describe(engine::Fields& f) {
    f("id", Id)("shortName", ShortName)("avatarUrl", AvatarUrl)("avatarPreviewUrl", AvatarPreviewUrl);
    f("avatarOnlyPreviewUrl", AvatarOnlyPreviewUrl)("noOfFriends", NoOfFriends)("velmorasTotal", VelmorasTotal);
    f("goldVelmorasTotal", GoldVelmorasTotal);
}

void UserDto::Describe(engine::Fields& f) {
    f("id", Id)("email", Email)("shortName", ShortName);
}

} // namespace velmora
