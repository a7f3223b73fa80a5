#pragma once

#include "core/game/gallery_request.h"
#include "core/messages/message_bus.h"
#include "engine/serial/fields.h"

#include <optional>
#include <string>

// What the host tells the module, as the bridge posts it on the message bus. The request for a gallery is in
// core/game/gallery_request.h.

namespace velmora {

struct TokenData {
    /// The bearer token: never log it.
    std::string Token;
    /// The player's id.
    std::string LocalId;
    std::optional<std::string> MainApiUrl;

    void Describe(engine::Fields& f) { f("token", Token)("localId", LocalId)("restApiUrl", MainApiUrl); }
};

enum class ShareResult { Unavailable, Success, Dismissed };

struct OnShareResultData {
    ShareResult Result = ShareResult::Unavailable;

    void Describe(engine::Fields& f) { f("result", Result); }
};

struct GoldVelmorasChangedDto {
    std::optional<double> GoldVelmoras;

    void Describe(engine::Fields& f) { f("goldVelmoras", GoldVelmoras); }
};

struct VelmorasChangedDto {
    std::optional<double> Velmoras;

    void Describe(engine::Fields& f) { f("velmoras", Velmoras); }
};

using TokenReceived = DataMessage<TokenData>;
using ShareResultReceived = DataMessage<OnShareResultData>;
using GoldVelmorasChangedReceived = DataMessage<GoldVelmorasChangedDto>;
using VelmorasChangedReceived = DataMessage<VelmorasChangedDto>;

} // namespace velmora
