/*
 * Drives the REST client against a running backend, from the wait for a token and an address to
 * uploads, downloads and the sign-in for development. A request starts as a future, is held back
 * until the host's message has brought what it needs, and then ends in a record, null or an
 * exception. The tests read the outcome on both sides: what the caller got, and what the backend
 * received. The last group swaps the host's token for one from the sign-in endpoint and checks the
 * encrypted file in which it is stored.
 */
#include "backend/rest_log_listener.h"
#include "backend/token_helper.h"
#include "client_fixture.h"
#include "engine/base/platform.h"
#include "engine/files/files.h"
#include "engine/image/codecs.h"
#include "model/wire/gallery_instance_dto.h"
#include "model/wire/player_dto.h"
#include "sandbox/backend/credentials.h"
#include "support/test_pictures.h"

namespace velmora::test {
namespace {

using engine::HttpError;
using engine::HttpFailure;

class RestClient : public ClientFixture {
protected:
    auto Me(engine::CancellationToken token = {}) { return Rest.GetAsync<PlayerDto>(Api.PlayerEndpoint, {}, token); }

    // Answers the kind of failure, or nothing if the request succeeded. Only HttpError is caught:
    // a JsonError from an unreadable body goes through to the test.
    std::optional<HttpFailure> FailureOfMe() {
        try {
            Await(Me());
        } catch (const HttpError& error) {
            return error.Failure();
        }
        return std::nullopt;
    }

    // A plain blue picture, so that one pixel is enough to recognise it after an upload and a
    // download.
    FileDto Snapshot(std::string name) const {
        return {std::move(name), "image/png", engine::EncodePng(engine::Picture(3, 3, BluePixel))};
    }
};

TEST_F(RestClient, ARequestWaitsForTheTokenAndTheAddress) {
    engine::CancellationSource impatient;
    const auto waiting = Me(), abandoned = Me(impatient.Token());
    EXPECT_EQ(Rest.UserId(), "");
    // A token without an address does not let the two requests go. Cancelling ends the one that
    // was given the token of "impatient", and the other keeps waiting.
    SendToken(Backend.Token("bob"), "bob", "");
    Step(5);
    impatient.Cancel();
    EXPECT_THROW(Await(abandoned), engine::OperationCanceled);
    EXPECT_FALSE(waiting.IsFinished());
    EXPECT_FALSE(RestService::IsBaseURLReady());

    SendToken(Backend.Token("ann"), "ann", Backend.Url() + "/");
    EXPECT_TRUE(RestService::IsBaseURLReady());
    // The message alone does not make the token ready; that shows once the waiting request has
    // been answered.
    EXPECT_FALSE(RestService::IsTokenReady());
    EXPECT_EQ(Await(waiting)->Id, "ann");
    EXPECT_TRUE(RestService::IsTokenReady());
    // The count of 1 proves that the cancelled request was not sent later. The check stops the
    // test, because the next line reads the first entry.
    ASSERT_EQ(Backend.Count(), 1);
    EXPECT_EQ(Backend.Requests()[0].Target, "/friends/api/player/me");
}

TEST_F(RestClient, LaterTokenMessagesReplaceOnlyWhatTheyBring) {
    SignIn();
    // No address comes with this message, so the one from SignIn stays while user and token
    // change.
    SendToken(Backend.Token("bob"), "bob", "");
    EXPECT_EQ(Rest.UserId(), "bob");
    EXPECT_EQ(Await(Me())->Id, "bob");

    auto& stall = Backend.On("").Stall();
    // Already at work when the next message moves the client to another backend. It ends with
    // "bob", so a request keeps the address and token it was sent with.
    const auto underWay = Me();
    TestBackend other(Seed().Player("zoe"));
    SendToken(other.Token("zoe"), "zoe", other.Url());
    EXPECT_EQ(Await(Me())->Id, "zoe");
    stall.Release();
    EXPECT_EQ(Await(underWay)->Id, "bob");

    // An empty token replaces the old one too. The request then goes out without an authorization
    // header and fails by its status, where a data asset would wait.
    SendToken("", "zoe", other.Url());
    EXPECT_EQ(FailureOfMe(), HttpFailure::Status);
    EXPECT_FALSE(other.Requests().back().Headers.contains("authorization"));
}

TEST_F(RestClient, AGalleryGoesOutAndComesBackByteForByte) {
    // Holds what a rewrite would easily change: an accent, escaped quotes, an empty text beside a
    // null, fractions, and JSON inside a string. The body sent must equal this text exactly, so
    // the order of the keys counts too.
    const std::string body =
        R"({"items":[{"itemId":"é\"1","parentId":"","imageUrl":")" + Backend.PictureUrl("red.png") +
        R"(","categoryId":null,"templateIdentifier":"oak","position":{"x":0.1,"y":-1.9999999,"z":0},)"
        R"("rotation":{"x":0,"y":0,"z":270},"scale":1.5,"type":"GALLERY_ITEM","properties":"{\"type\":16}",)"
        R"("nft":false}],"configuration":"{\"isEmpty\":false}","previewImageId":null,"previewImageUrl":"u"})";
    const auto data = engine::ReadJson<GalleryInstanceApiData>(body);
    SignIn();
    Await(Rest.PutAsync<GalleryInstanceApiDto>(EndpointFor(Api.GalleryInstanceEndpoint, "room"), data,
                                               {{"page", "2"}, {"sort", "name asc"}}, {}));

    const sandbox::Request sent = Backend.Requests("PUT").at(0);
    // The parameters keep their order, and the space in "name asc" becomes a plus sign.
    EXPECT_EQ(sent.Target, "/avatars/api/gallery-instances/room?page=2&sort=name+asc");
    EXPECT_EQ(sent.Header("content-type"), "application/json");
    EXPECT_EQ(sent.Body, body);
    const auto back =
        Await(Rest.GetAsync<GalleryInstanceApiDto>(EndpointFor(Api.UserGalleryInstanceByIdEndpoint, "room"), {}, {}));
    EXPECT_EQ(engine::WriteJson(back->Items), engine::WriteJson(data.Items));
}

TEST_F(RestClient, FailuresReachTheCaller) {
    SignIn();
    Backend.On("").Once().Answer(500);
    EXPECT_EQ(FailureOfMe(), HttpFailure::Status);
    Backend.On("").Once().Drop();
    EXPECT_EQ(FailureOfMe(), HttpFailure::Connection);
    Backend.On("").Once().Cut();
    EXPECT_EQ(FailureOfMe(), HttpFailure::Connection);
    Backend.On("").Once().Junk();
    // The transfer itself succeeded, so an unreadable body is a JsonError and not an HttpError.
    // The same goes for an array where an object is due.
    EXPECT_THROW(Await(Me()), engine::JsonError);
    Backend.On("").Once().Answer(200, "[]");
    EXPECT_THROW(Await(Me()), engine::JsonError);
    Backend.On("DELETE").Answer(200, "");
    // An empty body with a good status is no failure and gives null.
    EXPECT_EQ(Await(Rest.DeleteAsync<PlayerDto>(Api.PlayerEndpoint, {}, {})), nullptr);

    Backend.Stop();
    EXPECT_EQ(FailureOfMe(), HttpFailure::Connection);
    Backend.Restart();
    // No new token message follows the restart, so the address and token from before must still
    // serve.
    EXPECT_EQ(FailureOfMe(), std::nullopt);
}

TEST_F(RestClient, ASnapshotUploadsByEitherRoad) {
    // The quote and the line break would end the name early in the header of a form part, were
    // they written as they are. The bytes compared below show that the file arrived whole.
    const FileDto file = Snapshot("a\"\r\nX: y.png");
    // Started before the sign-in, so this road has to wait for the token as well.
    const auto early = Rest.PostWebRequestAsync<ImageApiDto>(Api.SnapshotGalleryEndpoint, file);
    SignIn();
    const auto image = Await(early);
    EXPECT_EQ(Backend.Upload(image->Id), file.Data);
    EXPECT_EQ(Await(Rest.GetTextureAsync(image->PublicUrl, {}))->Pixels().At(0, 0), BluePixel);
    EXPECT_EQ(Backend.Requests("uploads").at(0).Bearer(), "");
    // Neither the upload by this road nor the fetched texture marks the token as ready, unlike the
    // GetAsync in the tests above.
    EXPECT_FALSE(RestService::IsTokenReady());

    const auto second = Await(Rest.PostAsync<ImageApiDto>(Api.SnapshotGalleryEndpoint, Snapshot("Snapshot_1.png")));
    EXPECT_EQ(Backend.Upload(second->Id), file.Data);
    EXPECT_EQ(Backend.Requests().back().Files.at("file").Name, "Snapshot_1.png");

    Backend.On("upload").Answer(500);
    // The two roads differ in failure: this one throws, while PostAsync logs the error and answers
    // null.
    EXPECT_THROW(Await(Rest.PostWebRequestAsync<ImageApiDto>(Api.SnapshotGalleryEndpoint, file)), HttpError);
    EXPECT_EQ(Await(Rest.PostAsync<ImageApiDto>(Api.SnapshotGalleryEndpoint, file)), nullptr);
    EXPECT_EQ(Log.TakeErrors("Error while reading file data: \n"), 1);
}

TEST_F(RestClient, DownloadsIntoAFile) {
    // The empty path is rejected at once. Nobody is signed in yet, so a call that first waited for
    // the token would not come back.
    EXPECT_THROW(Await(Rest.DownloadAsync(Api.PlayerEndpoint, "", {})), std::invalid_argument);
    SignIn();
    const auto file = Await(Rest.DownloadAsync(Api.PlayerEndpoint, DataFolder.Path() / "me.json", {}));
    EXPECT_EQ(engine::ReadTextFile(file), Backend.Stored("player", "ann"));
}

TEST(Endpoints, AnIdIsAlwaysOneSegment) {
    const ApiConfig api;
    EXPECT_EQ(EndpointFor(api.MySneakerByIdEndpoint, "a-1"), "marketplace/api/users/me/sneakers/a-1");
    // Slash, question mark and hash are escaped, which keeps the whole id in the path: "../me?x#"
    // becomes "..%2Fme%3Fx%23".
    EXPECT_EQ(EndpointFor(api.UserPlayerEndpoint, "../me?x#"), "friends/api/player/..%2Fme%3Fx%23");
    // The braces of the first id are escaped, and the second id "s" does not land inside them.
    EXPECT_EQ(EndpointFor(api.UserSneakerByIdEndpoint, "{1}", "s"), "marketplace/api/users/%7B1%7D/sneakers/s/");
    // Escaping does not help these: an empty segment or one made of dots would change which path
    // is meant, so they throw.
    for (const char* id : {"", ".", ".."})
        EXPECT_THROW(EndpointFor(api.GalleryInstanceEndpoint, id), std::invalid_argument);
}

class DevelopmentSignIn : public RestClient {
protected:
    DevelopmentSignIn() {
        // A fixed key lets the stored token be read back, and a fixed clock, one day after the
        // epoch, makes its expiry date predictable.
        engine::Host().ProtectedStorageKey = [] { return std::vector<uint8_t>(32, 7); };
        engine::Host().UtcNow = [] { return std::chrono::system_clock::time_point(std::chrono::hours(24)); };
        // The client was bound to the address of Api, so changes made here, after its creation,
        // still reach it.
        Api.TokenEndpoint = Backend.Url() + "/v1/";
        Api.TokenKey = Backend.Keys().SignInKey();
        Api.TokenEmail = "bob@velmora.test";
        Api.TokenPassword = Backend.Keys().Password("bob");
        // The host signs in "ann" while the settings hold the account of "bob", so the first
        // refresh changes the player.
        SignIn();
    }

    const std::filesystem::path TokenFile = DataFolder.Path() / "Token";
};

TEST_F(DevelopmentSignIn, ReplacesTheTokenAndStoresItEncrypted) {
    EXPECT_EQ(TokenHelper::TryGetCachedToken().Token, "");
    Await(Rest.RefreshTokenAsync({}));
    // The sign-in request carries no token, although the one of "ann" is at hand.
    EXPECT_EQ(Backend.Requests().at(0).Bearer(), "");
    EXPECT_EQ(Await(Me())->Id, "bob");

    const TokenResultDto stored = TokenHelper::TryGetCachedToken();
    EXPECT_EQ(stored.Token, Backend.Token("bob"));
    EXPECT_EQ(stored.ExpiresIn, 0);
    // The clock stands at 1970-01-02 00:00 and the token lasts an hour, hence 01:00. The date is
    // what the file keeps; the duration reads back as 0.
    EXPECT_EQ(engine::DateTimeText(stored.ExpiryDate), "1970-01-02T01:00:00Z");
    EXPECT_THAT(engine::ReadTextFile(TokenFile), testing::Not(testing::HasSubstr(stored.Token)));
}

TEST_F(DevelopmentSignIn, AnotherPlayerThanTheHostsIsAChangeOfAccount) {
    int changes = 0;
    Rest.AccountChangedEvent.Add(&Rest, [&] { ++changes; });
    Await(Rest.RefreshTokenAsync({}));
    EXPECT_EQ(Rest.UserId(), "bob");
    EXPECT_EQ(changes, 1) << "ann was signed in";
    Await(Rest.RefreshTokenAsync({}));
    EXPECT_EQ(changes, 1) << "bob again";
}

TEST_F(DevelopmentSignIn, AFailureLeavesTheWorkingTokenAndItsFile) {
    Await(Rest.RefreshTokenAsync({}));
    const std::string file = engine::ReadTextFile(TokenFile);
    // Three ways to fail: an answer without a token, a wrong password and an empty endpoint. Each
    // is logged and none is thrown, so the token of "bob" stays in use.
    Backend.On("signIn").Once().Answer(200, "{}");
    Await(Rest.RefreshTokenAsync({}));
    Api.TokenPassword = "wrong";
    Await(Rest.RefreshTokenAsync({}));
    Api.TokenEndpoint = "";
    Await(Rest.RefreshTokenAsync({}));

    EXPECT_EQ(Log.TakeErrors("Failed pulling RefreshToken : "), 3);
    EXPECT_EQ(Await(Me())->Id, "bob");
    EXPECT_EQ(engine::ReadTextFile(TokenFile), file);
}

TEST_F(DevelopmentSignIn, WithoutAKeyNoFileIsWritten) {
    engine::Host().ProtectedStorageKey = [] { return std::vector<uint8_t>(); };
    // Unlike a failed sign-in, a missing key is thrown to the caller, and the token is not written
    // in plain form instead.
    EXPECT_THROW(Await(Rest.RefreshTokenAsync({})), engine::FileError);
    EXPECT_FALSE(exists(TokenFile));
}

TEST_F(DevelopmentSignIn, TheRequestLogHoldsNoSecret) {
    const ptrdiff_t linesBefore = std::ssize(Log.Lines());
    Rest.SetListener(std::make_shared<RestLogListener>());
    Await(Rest.RefreshTokenAsync({}));
    EXPECT_THROW(Await(Rest.GetAsync<PlayerDto>("none", {{"idToken", "secret"}, {"page", "1"}}, {})), HttpError);
    Backend.On("").Drop();
    // The result does not matter here: the call swallows the HttpError and leaves the log line of
    // a failed connection.
    FailureOfMe();

    const std::string signIn = "[POST] " + Backend.Url() + "/v1/accounts:signInWithPassword?key=*** - ";
    const std::string get = "[GET] " + Backend.Url();
    // The values of "key" and "idToken" are masked while "page" stays readable. Only the start of
    // the last line is compared, as the text of the exception follows it.
    const std::vector lines(Log.Lines().begin() + linesBefore, Log.Lines().end());
    EXPECT_THAT(lines, testing::ElementsAre(signIn + "Request: application/json", signIn + "Response [OK]",
                                            get + "/none?idToken=***&page=1 - Request: ",
                                            get + "/none?idToken=***&page=1 - Response [NotFound]",
                                            get + "/friends/api/player/me - Request: ",
                                            testing::StartsWith(get + "/friends/api/player/me - Exception: ")));
}

} // namespace
} // namespace velmora::test
