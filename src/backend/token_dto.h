#pragma once

#include "engine/serial/date_time.h"

#include <string>

namespace velmora {

/// The body of the development sign-in.
struct TokenDto {
    std::string Email, Password;
    bool ReturnSecureToken = false;

    void Describe(engine::Fields& f) {
        f("email", Email)("password", Password)("returnSecureToken", ReturnSecureToken);
    }
};

/// Who is signed in. The host gives only `Token` and `LocalId`, the user's id.
struct TokenResultDto {
    std::string Email, Token, RefreshToken, LocalId;
    /// In seconds.
    int ExpiresIn = 0;
    engine::DateTime ExpiryDate = engine::UtcNow();

    void Describe(engine::Fields& f) {
        f("email", Email)("idToken", Token)("refreshToken", RefreshToken)("localId", LocalId);
        f("expiresIn", ExpiresIn)("ExpiryDate", ExpiryDate);
    }
};

} // namespace velmora
