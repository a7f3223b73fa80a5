/*
 * Holds a player's profile and a user's account as plain values.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velmora::engine {
class Fields;
}

namespace velmora {

struct PlayerDto {
    std::string Id, ShortName, AvatarUrl, AvatarPreviewUrl, AvatarOnlyPreviewUrl;
    int NoOfFriends = 0;
    // 64 bits wide, so a total may pass 2147483647.
    int64_t VelmorasTotal = 0, GoldVelmorasTotal = 0;

    void Describe(engine::Fields& f);
};

struct UserDto {
    std::string Id, Email, ShortName;

    void Describe(engine::Fields& f);
};

} // namespace velmora
