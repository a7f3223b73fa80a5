/*
 * Runs the shared data assets against the seeded backend, once the host's token message and a
 * first request of the client have given them their token. The tests follow the paging of sneakers
 * by cursor, the sharing of one request among callers, and the retry after a failure. Many of them
 * prove their point by what the backend counted, since a needless request would not show in the
 * result.
 */
#include "backend/backpack_sneakers_data.h"
#include "backend/record_data.h"
#include "backend/scriptable_web_request.h"
#include "client_fixture.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "sandbox/backend/credentials.h"

namespace velmora::test {
namespace {

class DataAssets : public ClientFixture {
protected:
    // Cuts each target down to its query, from the question mark on. A sneaker request without a
    // query would make substr throw, so this suits the paged list alone.
    std::vector<std::string> SneakerQueries() const {
        std::vector<std::string> queries;
        for (const sandbox::Request& request : Backend.Requests("sneakers"))
            queries.push_back(request.Target.substr(request.Target.find('?')));
        return queries;
    }

    std::shared_ptr<BackpackSneakersData> Sneakers =
        engine::LoadAsset<BackpackSneakersData>("config/data/backpack_sneakers");
    std::shared_ptr<GalleryInstancesData> Instances =
        engine::LoadAsset<GalleryInstancesData>("config/data/gallery_instances");
    std::shared_ptr<PlayerData> Player = engine::LoadAsset<PlayerData>("config/data/player");
};

TEST_F(DataAssets, SneakersLoadOnlyThePagesThatAreMissing) {
    Connect();
    EXPECT_FALSE(Await(Sneakers->PreviousPage()));
    EXPECT_TRUE(Await(Sneakers->NextPage()));
    // Page 2 is the short one: 45 sneakers fill pages 0 and 1 with 20 each and leave 5, from
    // "ann-sneaker-41" to "ann-sneaker-45".
    EXPECT_TRUE(Await(Sneakers->SetPage(2)));
    EXPECT_FALSE(Await(Sneakers->SetPage(3)));
    // The largest int is turned down like page 3, and neither adds a query to the three below.
    EXPECT_FALSE(Await(Sneakers->SetPage(std::numeric_limits<int>::max())));
    EXPECT_THAT(SneakerQueries(), testing::ElementsAre("?pageSize=20", "?pageSize=20&afterId=last+of+page%261",
                                                       "?pageSize=20&afterId=ann-sneaker-40"));
    ASSERT_EQ(Sneakers->GetCurrentPageSneakers().size(), 5u);
    EXPECT_EQ(Sneakers->GetCurrentPageSneakers()[0]->Id, "ann-sneaker-41");
    // The cursor belongs to one request. Left among the parameters of the asset, it would go along
    // with a later one.
    EXPECT_FALSE(Sneakers->WebRequest().Parameters_().ContainsKey("afterId"));
}

TEST_F(DataAssets, APageThatCannotBeHadLeavesTheCurrentOne) {
    Connect();
    SignIn("cem");
    EXPECT_TRUE(Await(Sneakers->SetPage(1)));
    // "cem" has exactly 40, so both pages are full and nothing in them tells that they are the
    // last. The first try for a third meets the 500 and throws; the second gets a real answer and
    // returns false. Neither moves the current page.
    Backend.On("sneakers").Once().Answer(500);
    EXPECT_THROW(Await(Sneakers->NextPage()), engine::HttpError);
    EXPECT_FALSE(Await(Sneakers->NextPage()));
    EXPECT_EQ(Sneakers->CurrentPage(), 1);
    EXPECT_EQ(Sneakers->LoadedSneakersCount(), 40);

    // A page size that is not a whole number throws even for page 0, which has been loaded
    // already.
    Sneakers->WebRequest().Parameters().Set("pageSize", "20x");
    EXPECT_THROW(Await(Sneakers->SetPage(0)), engine::InvalidOperation);
}

TEST_F(DataAssets, CallersWaitForTheTokenAndShareOneRequest) {
    const auto first = Instances->GetDto(), second = Instances->GetDto();
    SignIn();
    Step(5);
    // The token message alone sets nothing going: the assets get their token after the first
    // request of the client, which Connect makes.
    EXPECT_EQ(engine::LiveTransferCount() + Backend.Count(), 0);

    Connect();
    EXPECT_EQ(Await(first)->Metadata->SpacePrice, 200);
    // The results are pointers, so equality means the same object: the second caller joined the
    // first, and the later call got the stored answer.
    EXPECT_EQ(Await(second), first.Result());
    EXPECT_EQ(Await(Instances->GetDto()), first.Result());
    EXPECT_EQ(Backend.Count("gallery-instances"), 1);
}

TEST_F(DataAssets, AFailedRequestAnswersNullAndIsMadeAgain) {
    Connect();
    Backend.On("player").Once().Junk();
    const auto first = Player->GetDto(), second = Player->GetDto();
    EXPECT_EQ(Await(first), nullptr);
    EXPECT_EQ(Await(second), nullptr);
    // One error for two callers shows that they shared the failed request. The null is not kept,
    // so the next call asks again and gets the 500 gold.
    EXPECT_EQ(Log.TakeErrors(), 1);
    EXPECT_EQ(Await(Player->GetDto())->GoldVelmorasTotal, 500);
}

TEST_F(DataAssets, SendTheCurrentTokenToTheCurrentAddress) {
    Connect();
    Step();
    Backend.Keys().Expire("ann");
    SignIn();
    EXPECT_TRUE(Await(Instances->GetDto()));

    TestBackend other(Seed().Player("zoe"));
    // An empty token makes the asset wait, although the address is known. The count of 1 below
    // shows that nothing was sent in the meantime.
    SendToken("", "zoe", other.Url());
    const auto player = Player->GetDto();
    Step(5);
    SendToken(other.Token("zoe"), "zoe", other.Url() + "/");
    EXPECT_EQ(Await(player)->Id, "zoe");
    EXPECT_EQ(other.Count(), 1);
}

TEST_F(DataAssets, ARequestAssetChangesOnlyItsCloneAndLogsWhatItIsTold) {
    ScriptableWebRequest request;
    engine::Fields::Of(request).Read(engine::Json::Parse(R"({"name": "Probe", "_baseURL": ")" + Backend.Url() +
                                                         R"(/", "_endpoint": "friends/api/player/me",
                                                         "_logURL": true, "_logResult": true})"),
                                     {engine::JsonForm::Authored});
    // What is set here goes out with the request, as the answer for "bob" proves, while Headers_()
    // is still empty afterwards.
    request.Headers().Set("Authorization", "Bearer " + Backend.Token("bob"));
    // Marks the end of the log so far, so that the comparison below sees the lines of this request
    // alone.
    const ptrdiff_t linesBefore = std::ssize(Log.Lines());

    EXPECT_EQ(Await(request.SendWebRequest<PlayerDto>())->Id, "bob");
    EXPECT_EQ(request.Headers_().Count(), 0u);
    EXPECT_EQ(Backend.Requests().at(0).Target, "/friends/api/player/me");
    EXPECT_THAT(std::vector(Log.Lines().begin() + linesBefore, Log.Lines().end()),
                testing::ElementsAre("Probe: Result: " + Backend.Url() + "/friends/api/player/me",
                                     "Probe: Result: " + Backend.Stored("player", "bob")));
}

TEST_F(DataAssets, TheExampleComponentsLogWhatTheyRead) {
    Spawn(R"({"components": {"BackpackSneakersData_Example": {"_data": "config/data/backpack_sneakers"},
                             "GalleryInstancesData_Example": {"_data": "config/data/gallery_instances"},
                             "PlayerData_Example": {"_data": "config/data/player"}}})");
    // The components are spawned before there is a token, so their first reads have to wait for
    // it.
    Connect();
    StepUntil([&] { return Log.Contains("\tBrand 19") && Log.Contains("Id: room") && Log.Contains("gold: 500"); });
    // The key is queued after "Brand 19" from the first page has been logged, so that the move
    // starts from a loaded page.
    engine::Global<engine::Input>().QueueKey(engine::Key::Right);
    StepUntil([&] { return Log.Contains("\tCurrentPage: 1"); });
}

} // namespace
} // namespace velmora::test
