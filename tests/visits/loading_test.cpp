/*
 * Drives the loading of a gallery through failing, held and overlapping requests, and checks what
 * the player sees, what the host is told and what the backend stores. Rules on the test backend
 * make a request fail or hold its answer, the test steps until the request has arrived, and
 * releasing the rule lets the load go on. The order of the messages to the host then shows how
 * each load ended.
 */
#include "data/storage/snapshot_files.h"
#include "engine/files/files.h"
#include "support/visit_test.h"

namespace velmora {
namespace {

constexpr const char* kOwnGalleries = "GET avatars/api/users/me/gallery-instances";

class LoadingTest : public VisitTest {
protected:
    /// Requests the own gallery with both readings of the player's galleries at the start failing as `fault` says: the
    /// load's, and the add-space popup's, which goes out side by side with it and may reach the backend first.
    void RequestWithTheReadingsFailing(VisitMode mode, void (*fault)(test::TestBackend::Rule&)) {
        // One rule serves both readings and is released only after two hits. Released after the
        // first, which may be the popup's, it would let the load's own reading succeed, and no
        // error window would come.
        auto& readings = Backend().On(kOwnGalleries);
        fault(readings);
        Request(mode);
        StepUntil([&] { return readings.Hits() == 2; }, "the load's and the popup's readings");
        readings.Release();
    }
};

TEST_F(LoadingTest, AFailedFetchShowsOneErrorWindowUntilTryAgainHasRaisedTheOverlay) {
    RequestWithTheReadingsFailing(VisitMode::Preview, [](auto& rule) { rule.Answer(500); });
    WaitUntilShown("ErrorTryAgain");
    Settle();
    EXPECT_EQ(FindAll("ErrorTryAgain").size(), 1u);
    EXPECT_FALSE(IsShown("LoadingOverlay"));
    // A failed reading must not pass for a player without a gallery, which would create a starter
    // one.
    EXPECT_EQ(Backend().Count("POST"), 0);
    EXPECT_EQ(Log.TakeErrors("Galleries dto getting error."), 1);
    EXPECT_EQ(Log.TakeErrors("HTTP 500"), 1);
    for (const auto& [screen, name] : {std::pair{kLandscape, "visit-error"},
                                       {kNotched, "visit-error-notched"},
                                       {kPortrait, "visit-error-portrait"}}) {
        Resize(screen);
        Settle();
        EXPECT_TRUE(IsShown("ErrorTryAgain")) << name;
        EXPECT_TRUE(IsShown("ErrorBack")) << name;
        Screenshot(name);
    }
    Resize(kLandscape);

    // The second fetch is held so that the overlay can be looked at while the load is still under
    // way.
    auto& fetch = Backend().On(kOwnGalleries).Stall();
    Tap("ErrorTryAgain");
    StepUntil([&] { return fetch.Hits() == 1; }, "the second fetch");
    EXPECT_TRUE(IsShown("LoadingOverlay"));
    EXPECT_FALSE(IsShown("ErrorTryAgain"));
    fetch.Release();
    WaitUntilShown("PreviewBack");
    EXPECT_TRUE(HasItem(kSneaker));
    // Two attempts, yet one "session_start" and one "GalleryReady": the failed attempt tells the
    // host nothing of its own.
    EXPECT_EQ(TakeStory(), (Texts{"Initial", "session_start", "GalleryReady"}));
}

TEST_F(LoadingTest, BackFromTheErrorWindowEndsTheVisitAndTheNextLoadEndsOnce) {
    RequestWithTheReadingsFailing(VisitMode::Edit, [](auto& rule) { rule.Drop(); });
    Tap("ErrorBack");
    WaitForEvent("ExitGallery");
    Settle();
    EXPECT_TRUE(IsShown("LoadingOverlay"));
    EXPECT_FALSE(IsShown("ErrorBack"));
    Log.TakeErrors();

    Preview();
    Settle();
    // The whole story since the start: the failed load adds only its "ExitGallery", and the load
    // after it reports "GalleryReady" once.
    EXPECT_EQ(TakeStory(), (Texts{"Initial", "ExitGallery", "session_start", "GalleryReady"}));
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
}

TEST_F(LoadingTest, OnlyAPlayerEditingTheirOwnGalleryGetsAStarterOne) {
    // sam has no gallery: neither a visitor nor sam in preview may create one.
    for (const auto& [player, mode] : {std::pair{"mika", VisitMode::Edit}, {"sam", VisitMode::Preview}}) {
        SCOPED_TRACE(player);
        RequestGallery(Backend(), player, {.Mode = mode, .UserId = "sam"});
        Tap("ErrorBack");
        WaitForEvent("ExitGallery");
    }
    // Counted after both rounds, so it covers the visitor and the preview alike.
    EXPECT_EQ(Backend().Count("POST avatars/api/gallery-instances"), 0);

    RequestGallery(Backend(), "sam", {.Mode = VisitMode::Edit});
    WaitForEvent("GalleryReady");
    WaitUntilShown("IntroductionClose");
    EXPECT_EQ(Backend().Count("POST avatars/api/gallery-instances"), 1);
    const engine::Json created = engine::Json::Parse(Backend().StoredOf("gallery", "sam"));
    ASSERT_EQ(created.Items().size(), 1u);
    const std::string id = created.Items().front()["id"].AsText();
    // The id that the backend stored also names the files on the device, so a starter saved under
    // another id would fail here.
    EXPECT_TRUE(engine::FileExists(SnapshotFiles::GetSnapshotPath(id)));
    EXPECT_TRUE(engine::FileExists(DataFolder.Path() / ("StorageGallery_" + id + ".json")));
    // The two exits are those of the refused rounds above.
    EXPECT_EQ(Events(), (Texts{"Initial", "ExitGallery", "ExitGallery", "GalleryReady"}));
}

TEST_F(LoadingTest, AStarterGalleryIsNotMadeForAPlayerWhoSignsInWhileItIsMade) {
    // sam's starter gallery is on its way when the host signs Noor in: the backend would make it hers.
    auto& upload = Backend().On("images/upload").Once().Stall();
    RequestGallery(Backend(), "sam", {.Mode = VisitMode::Edit});
    StepUntil([&] { return upload.Hits() == 1; }, "the starter's snapshot held");
    SignIn(Backend(), "noor");
    Settle();
    upload.Release();
    WaitUntilShown("ErrorBack");
    // Looked at only once the error window is up, when the released upload has been answered and
    // the creation could have gone on.
    EXPECT_EQ(Backend().Count("POST avatars/api/gallery-instances"), 0);
    EXPECT_EQ(engine::Json::Parse(Backend().StoredOf("gallery", "noor")).Items().size(), 1u);
    Log.TakeErrors();
    Tap("ErrorBack");
    WaitForEvent("ExitGallery");

    // Her own room is the one she finds.
    Edit("noor");
    EXPECT_TRUE(HasItem("noor-knit-aurora-1"));
}

TEST_F(LoadingTest, ARequestDuringALoadWaitsForItAndOpensInItsOwnMode) {
    auto& visit = Backend().On("GET avatars/api/users/noor/gallery-instances").Stall();
    Request(VisitMode::Preview, "noor");
    StepUntil([&] { return visit.Hits() == 1; }, "the first fetch");
    Request(VisitMode::Edit);
    // Gives the second request time to start its load too early, which the order of the fetches
    // below would show.
    StepSeconds(0.5f);
    visit.Release();

    WaitUntilShown("IntroductionClose");
    EXPECT_TRUE(HasItem(kSneaker));
    EXPECT_FALSE(HasItem("noor-knit-aurora-1"));
    // No "ExitGallery" lies between the two: the waiting request takes over from the first visit
    // directly.
    EXPECT_EQ(Events(), (Texts{"Initial", "GalleryReady", "GalleryReady"}));
    // The visitor's load ran to its end in preview, before the player's own began.
    const auto requests = Backend().Requests("gallery-instances");
    ASSERT_GE(requests.size(), 2u);
    EXPECT_NE(requests[0].Target.find("noor"), std::string::npos);
    EXPECT_NE(requests.back().Target.find("users/me"), std::string::npos);
}

} // namespace
} // namespace velmora
