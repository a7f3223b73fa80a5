#include "engine/async/worker.h"
#include "support/visit_test.h"

#include <atomic>
#include <memory>

namespace velmora {
namespace {

using sandbox::ServerLoad;

class HeadlessPhoneTest : public VisitTest {
protected:
    /// A preview, once the chat's stream is the only transfer left.
    void PreviewWithOnlyTheStream() {
        Preview();
        const auto load = Backend().LoadGauge();
        StepUntil([&] { return load().Streams == 1 && load().Answering == 0 && Stats().transfers == 1; },
                  "the chat's stream alone");
    }
};

TEST_F(HeadlessPhoneTest, GameTimeKeepsToRealTimeOnlyWhileTheBackendOwesAnAnswer) {
    PreviewWithOnlyTheStream();
    EXPECT_FALSE(Phone().KeepsToRealTime()) << "The stream alone holds game time back";

    auto& slow = Backend().On(std::string("sneakers/") + kSneaker).Stall();
    Tap(FindItem(kSneaker));
    StepUntil([&] { return slow.Hits() > 0; }, "the request for the card");
    for (int frame = 0; frame < 30; ++frame, Step())
        ASSERT_TRUE(Phone().KeepsToRealTime()) << "A held request ran ahead in game time, at frame " << frame;

    slow.Release();
    FindText("Chalk");
    StepUntil([&] { return Stats().transfers == 1; }, "the end of the card's requests");
    EXPECT_FALSE(Phone().KeepsToRealTime());
}

TEST_F(HeadlessPhoneTest, ATransferThatTheServerDoesNotAccountForKeepsToRealTime) {
    PreviewWithOnlyTheStream();
    const struct {
        const char* What;
        std::function<ServerLoad()> Load;
        bool Keeps;
    } cases[]{
        {"without a watch", nullptr, true},
        {"a request on its way", [] { return ServerLoad{.Answering = 0, .Streams = 0}; }, true},
        {"a request at the server", [] { return ServerLoad{.Answering = 1, .Streams = 1}; }, true},
        {"the stream alone", [] { return ServerLoad{.Answering = 0, .Streams = 1}; }, false},
    };
    for (const auto& [what, load, keeps] : cases) {
        Phone().WatchServer(load);
        EXPECT_EQ(Phone().KeepsToRealTime(), keeps) << what;
    }
}

TEST_F(HeadlessPhoneTest, AJobOwedByAWorkerKeepsToRealTime) {
    PreviewWithOnlyTheStream();
    const auto go = std::make_shared<std::atomic<bool>>(false);
    engine::Task<> job = engine::RunOnWorker([go] { go->wait(false); });
    EXPECT_TRUE(Phone().KeepsToRealTime()) << "A picture decoding slowly would see the module's waits run out";
    *go = true;
    go->notify_one();
    StepUntil([&] { return job.IsFinished(); }, "the worker's job");
    EXPECT_FALSE(Phone().KeepsToRealTime());
}

} // namespace
} // namespace velmora
