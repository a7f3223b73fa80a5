#include "support/visit_test.h"

#include <string>

namespace velmora {
namespace {

/// Answers that the backend holds until the visit that asked for them has ended.
class VisitEndTest : public VisitTest {
protected:
    /// Leaves the visit, whichever it is, and says how many requests the backend had received by then.
    int Leave(const char* back) {
        Tap(back);
        if (std::string(back) == "EditorBack")
            Tap("ExitDiscard");
        WaitForEvent("ExitGallery");
        _toldAtExit = Messages().size();
        return Backend().Count();
    }

    /// Once the held answers are in: nothing but the chat's leave and disconnect went out after the exit, and the host
    /// heard nothing more.
    void ExpectNothingAfterTheExit(int requestsAtExit) {
        Settle();
        StepSeconds(1);
        const auto requests = Backend().Requests();
        for (size_t i = requestsAtExit; i < requests.size(); ++i) {
            const std::string& target = requests[i].Target;
            const bool chatEnds = target.find("chat/") != target.npos &&
                                  (target.find("/leave") != target.npos || target.find("disconnect") != target.npos);
            EXPECT_TRUE(chatEnds) << requests[i].Method << " " << target << " went out after the visit";
        }
        EXPECT_EQ(Messages().size(), _toldAtExit) << Messages().back();
    }

private:
    size_t _toldAtExit = 0;
};

TEST_F(VisitEndTest, AMetadataReadingThatOutlivesAPreviewConnectsNoChatAndReadsNoPicture) {
    auto& metadata = Backend().On("GET users/me/gallery-instances").Stall();
    Preview("noor");
    StepUntil([&] { return metadata.Hits() == 1; }, "the metadata to be asked for");
    const int atExit = Leave("PreviewBack");

    metadata.Release();
    ExpectNothingAfterTheExit(atExit);
    EXPECT_EQ(Backend().Count("friends/api/channel"), 0);
    EXPECT_FALSE(IsShown("ChatOpen"));
}

TEST_F(VisitEndTest, AChatStreamThatBrokeIsNotOpenedAgainAfterTheExit) {
    Preview("noor");
    WaitUntilShown("PreviewChat");
    // The stream breaks, and the service stays away for it.
    auto& away = Backend().On("GET chat/events").Answer(503);
    const int opened = Backend().Count("GET chat/events");
    Backend().Restart();
    StepUntil([&] { return Backend().Count("GET chat/events") > opened; }, "the stream to be asked for again");

    // While the leave is held, the stream's next try would come.
    auto& leave = Backend().On("/leave").Stall();
    const int atExit = Leave("PreviewBack");
    StepSeconds(4);
    leave.Release();
    away.Release();
    ExpectNothingAfterTheExit(atExit);
    EXPECT_EQ(Backend().Count("POST chat/disconnect"), 1);
}

TEST_F(VisitEndTest, AChatConnectUnderWayAtTheExitOpensNoStream) {
    auto& connect = Backend().On("POST chat/connect").Stall();
    Preview("noor");
    StepUntil([&] { return connect.Hits() == 1; }, "the connect");
    const int atExit = Leave("PreviewBack");
    connect.Release();
    ExpectNothingAfterTheExit(atExit);
    EXPECT_EQ(Backend().Count("GET chat/events"), 0);
}

TEST_F(VisitEndTest, ACardReopenedByATurnAndLeftWhileItsSneakerIsReadLeavesNothingForTheNextVisit) {
    const std::string sneaker = std::string("sneakers/") + kSneaker;
    Preview();
    Tap(FindItem(kSneaker));
    FindText("Chalk");
    Settle();
    // A turn to portrait closes the card, and the turn back opens it again and reads the sneaker again.
    auto& reading = Backend().On(sneaker).Stall();
    Resize(kPortrait);
    WaitUntilHidden("ItemCardClose");
    Resize(kLandscape);
    StepUntil([&] { return reading.Hits() == 1; }, "the reopened card's reading");
    // The first tap beside the card takes it away, the second leaves.
    Tap("PreviewBack");
    WaitUntilHidden("ItemCardClose");
    const int atExit = Leave("PreviewBack");
    reading.Release();
    ExpectNothingAfterTheExit(atExit);

    Preview();
    Settle();
    EXPECT_FALSE(IsShown("ItemCardClose"));
    EXPECT_EQ(Backend().Count(sneaker), 2);
    // The next visit's card reads the sneaker for itself.
    Tap(FindItem(kSneaker));
    FindText("Chalk");
    EXPECT_EQ(Backend().Count(sneaker), 3);
}

TEST_F(VisitEndTest, AVisitThatTheHostReplacesConnectsNoChatInTheNext) {
    auto& metadata = Backend().On("GET users/me/gallery-instances").Once().Stall();
    Preview("noor");
    StepUntil([&] { return metadata.Hits() == 1; }, "the metadata to be asked for");
    // The app opens Mika's gallery over Noor's, with no exit between them.
    Preview("mika");

    metadata.Release();
    StepUntil([&] { return Backend().Count("friends/api/channel") > 0; }, "the chat of Mika's gallery");
    Settle();
    const auto channels = Backend().Requests("friends/api/channel");
    EXPECT_EQ(channels.size(), 1u);
    for (const auto& channel : channels)
        EXPECT_EQ(channel.Body.find("gallery-noor"), std::string::npos) << channel.Body;
}

TEST_F(VisitEndTest, AChatConnectUnderWayAsTheHostReplacesTheVisitJoinsNoChannel) {
    auto& connect = Backend().On("POST chat/connect").Once().Stall();
    Preview("noor");
    StepUntil([&] { return connect.Hits() == 1; }, "the connect");
    // Sam has no gallery, so the visit that replaces Noor's has no chat of its own.
    Request(VisitMode::Preview, "sam");
    WaitUntilShown("ErrorBack");
    Log.TakeErrors("Galleries dto getting error");
    connect.Release();
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("POST chat/channels/query"), 0);
    EXPECT_EQ(Backend().Count("GET chat/events"), 0);
    EXPECT_EQ(Backend().Count("POST chat/disconnect"), 1);
}

TEST_F(VisitEndTest, AChatJoinUnderWayIsDroppedAlsoWhileTheChatBeforeIsStillDisconnecting) {
    Preview("noor");
    WaitUntilShown("PreviewChat");
    const int queries = Backend().Count("POST chat/channels/query"), streams = Backend().Count("GET chat/events");
    // The service is slow to answer the disconnect of Noor's chat, which Mika's visit replaces; Mika's own chat is
    // connecting as the app shows Sam's over hers.
    auto& disconnect = Backend().On("POST chat/disconnect").Once().Stall();
    auto& connect = Backend().On("POST chat/connect").Once().Stall();
    Request(VisitMode::Preview, "mika");
    StepUntil([&] { return connect.Hits() == 1; }, "Mika's chat to connect");
    Request(VisitMode::Preview, "sam");
    WaitUntilShown("ErrorBack");
    Log.TakeErrors("Galleries dto getting error");
    connect.Release();
    Settle();
    disconnect.Release();
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("POST chat/channels/query"), queries);
    EXPECT_EQ(Backend().Count("GET chat/events"), streams);
    EXPECT_EQ(Backend().Count("POST chat/disconnect"), 2);
}

TEST_F(VisitEndTest, TheFullChatOfAVisitThatTheHostReplacesClosesAndSendsNothing) {
    Preview("noor");
    WaitUntilShown("PreviewChat");
    Tap("ChatOpen");
    WaitUntilShown("ChatSend");
    Tap("ChatInput");
    Type("hi");
    // The app opens Mika's own gallery over Noor's, and the player presses the key to send as the loading begins.
    Request(VisitMode::Edit);
    StepUntil([&] { return Log.Contains("ends without \"ExitGallery\""); }, "Noor's visit to be replaced");
    PressKey(VELMORA_KEY_ENTER);
    Step();
    EXPECT_FALSE(IsShown("ChatSend"));
    Settle();
    EXPECT_EQ(Backend().Count("/messages"), 0);
}

TEST_F(VisitEndTest, ASneakerLoadThatOutlivesItsVisitAsksForNoFurtherPage) {
    // Mika's 92 sneakers take five pages. The backpack waits for all of them and cannot be closed meanwhile, but the
    // app can show another gallery over it, which she leaves before the first page's answer comes.
    auto& firstPage = Backend().On("GET marketplace/api/users/me/sneakers?").Once().Stall();
    Edit("mika");
    Tap("EditorInventory");
    StepUntil([&] { return firstPage.Hits() == 1; }, "the first page to be asked for");
    Preview("noor");
    const int atExit = Leave("PreviewBack");

    firstPage.Release();
    ExpectNothingAfterTheExit(atExit);

    // The next visit reads the list from its start, and gets all of it.
    Backend().ForgetRequests();
    Edit("mika");
    Tap("EditorInventory");
    WaitUntilShown("BackpackCell");
    Settle();
    const auto pages = Backend().Requests("GET marketplace/api/users/me/sneakers?");
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages.front().Target.find("afterId"), std::string::npos) << pages.front().Target;
}

} // namespace
} // namespace velmora
