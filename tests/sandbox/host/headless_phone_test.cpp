/*
 * Checks when the headless phone ties game time to real time: while an answer or a worker's job is
 * outstanding, but not for the chat's open stream. Each test first reaches the state in which that
 * stream is the only transfer, then adds something pending and asks the phone again.
 */
#include "engine/async/worker.h"
#include "engine/net/http.h"
#include "support/loopback_server.h"
#include "support/visit_test.h"

#include <atomic>
#include <memory>

namespace velmora {
namespace {

class HeadlessPhoneTest : public VisitTest {
protected:
    /// A preview, once the chat's stream is the only transfer left.
    void PreviewWithOnlyTheStream(const std::string& owner = "mika") {
        Preview(owner);
        // Both halves are needed: the stream counts as a transfer but not as an awaited answer, so
        // a single transfer could otherwise be some other request.
        StepUntil([&] { return engine::AwaitedAnswerCount() == 0 && Stats().transfers == 1; },
                  "the chat's stream alone");
    }
};

TEST_F(HeadlessPhoneTest, GameTimeKeepsToRealTimeOnlyWhileAnAnswerIsAwaited) {
    PreviewWithOnlyTheStream();
    EXPECT_FALSE(Phone().KeepsToRealTime()) << "The stream alone holds game time back";

    auto& slow = Backend().On(std::string("sneakers/") + kSneaker).Stall();
    Tap(FindItem(kSneaker));
    // A hit proves that the request has reached the server and is held there before the thirty
    // frames are checked.
    StepUntil([&] { return slow.Hits() > 0; }, "the request for the card");
    for (int frame = 0; frame < 30; ++frame, Step())
        ASSERT_TRUE(Phone().KeepsToRealTime()) << "A held request ran ahead in game time, at frame " << frame;

    slow.Release();
    FindText("Chalk");
    StepUntil([&] { return Stats().transfers == 1; }, "the end of the card's requests");
    EXPECT_FALSE(Phone().KeepsToRealTime());
}

/// The stream of a channel left behind stays open at the server until it next has something to say there, so the
/// server's count of its streams cannot tell a request that has not reached it yet.
TEST_F(HeadlessPhoneTest, ARequestOnItsWayKeepsToRealTimeWhileALeftStreamLingersAtTheServer) {
    PreviewWithOnlyTheStream("noor");
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    StepUntil([&] { return Stats().transfers == 0; }, "the end of the visit's transfers");
    PreviewWithOnlyTheStream();

    // Declared before the server, whose handler refers to it, so it still exists while the server
    // is torn down.
    std::atomic<bool> answered = false;
    test::LoopbackServer elsewhere;
    elsewhere->Get("/slow", [&](const httplib::Request&, httplib::Response&) { elsewhere.HoldUntil(answered); });
    const engine::Task<engine::HttpResponse> request = engine::SendHttp({elsewhere.Url("/slow")});
    // No frame is stepped between sending and asking, so a request has to count from the moment it
    // is sent.
    EXPECT_TRUE(Phone().KeepsToRealTime()) << "A request on its way ran ahead in game time";
    Phone().WatchAnswers(nullptr);
    EXPECT_TRUE(Phone().KeepsToRealTime()) << "Without a watch, every transfer holds game time";

    answered = true;
    StepUntil([&] { return request.IsFinished(); }, "the answer");
}

TEST_F(HeadlessPhoneTest, AJobOwedByAWorkerKeepsToRealTime) {
    PreviewWithOnlyTheStream();
    // Shared with the job, so the flag lives on even if the test ends before the worker does.
    const auto go = std::make_shared<std::atomic<bool>>(false);
    engine::Task<> job = engine::RunOnWorker([go] { go->wait(false); });
    EXPECT_TRUE(Phone().KeepsToRealTime()) << "A picture decoding slowly would see the module's waits run out";
    *go = true;
    // The store has to come first: a woken `wait` checks the value again and would go back to
    // sleep on false.
    go->notify_one();
    StepUntil([&] { return job.IsFinished(); }, "the worker's job");
    EXPECT_FALSE(Phone().KeepsToRealTime());
}

} // namespace
} // namespace velmora
