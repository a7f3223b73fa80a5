#pragma once

#include "backend/api_config.h"
#include "backend/rest_service.h"
#include "support/core_test.h"
#include "support/test_backend.h"

namespace velmora::test {

/// The REST client with the shipped assets, before a running backend. "ann" has 45 sneakers, the gallery "room", 500
/// gold and two shelves; "bob" has the sneaker "a/b c", and "cem" has exactly two pages of sneakers.
class ClientFixture : public CoreTest {
protected:
    ClientFixture();

    /// Posts the host's token message.
    void SendToken(const std::string& token, const std::string& userId, const std::string& url);
    void SignIn(const std::string& userId = "ann") { SendToken(Backend.Token(userId), userId, Backend.Url()); }
    /// Signs "ann" in and makes a first request, after which the data assets get their token.
    void Connect();

    TestBackend Backend;
    ApiConfig Api = *engine::LoadAsset<ApiConfig>("config/api");
    RestService& Rest;

private:
    RestService& BindRest();
};

} // namespace velmora::test
