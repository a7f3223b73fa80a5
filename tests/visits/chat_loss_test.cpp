#include "support/visit_test.h"

#include <ostream>

namespace velmora {
namespace {

/// How the backend's chat service takes Noor's chat away from Mika during a visit.
enum class ChatLoss {
    /// The player has the full chat open when the service shuts them out: the stream ends, and its reopening is
    /// refused.
    EndsTheOpenStream,
    /// The stream's first opening is refused, answered once the chat has joined.
    RefusesTheStreamAtConnect,
};

void PrintTo(ChatLoss loss, std::ostream* out) {
    *out << (loss == ChatLoss::EndsTheOpenStream ? "EndsTheOpenStream" : "RefusesTheStreamAtConnect");
}

class ChatLossTest : public VisitTest, public testing::WithParamInterface<ChatLoss> {
protected:
    void WaitForTheRefusal() {
        StepUntil([&] { return Log.Contains("The chat service refused the connection"); }, "the refusal");
    }
};

TEST_P(ChatLossTest, AChatThatTheServiceTakesAwayLeavesNoButtonAndNoChat) {
    const bool wasOpen = GetParam() == ChatLoss::EndsTheOpenStream;
    if (wasOpen) {
        Preview("noor");
        WaitUntilShown("PreviewChat");
        Tap("ChatOpen");
        WaitUntilShown("ChatSend");
        Backend().RevokeChatTokens("mika");
        WaitForTheRefusal();
    } else {
        auto& stream =
            Backend().On("GET chat/events").Once().Answer(401, R"({"error": "Shut out on purpose"})").Stall();
        Preview("noor");
        WaitUntilShown("PreviewChat");
        stream.Release();
        WaitForTheRefusal();
    }
    Settle();
    EXPECT_EQ(Log.TakeErrors("refused the connection"), 1);
    EXPECT_EQ(Backend().Count("GET chat/events"), wasOpen ? 2 : 1);
    EXPECT_FALSE(IsShown("PreviewChat")) << "a button for a chat that is gone";
    EXPECT_FALSE(IsShown("ChatOpen")) << "the compact chat of a chat that is gone";
    EXPECT_FALSE(IsShown("ChatSend")) << "the full chat of a chat that is gone";
    // A full chat that covered the HUD has given it back.
    EXPECT_TRUE(IsShown("PreviewBack"));

    // The next visit is given a new token, and has its chat.
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    Preview("noor");
    WaitUntilShown("PreviewChat");
    EXPECT_TRUE(IsShown("ChatOpen"));
}

INSTANTIATE_TEST_SUITE_P(Losses, ChatLossTest,
                         testing::Values(ChatLoss::EndsTheOpenStream, ChatLoss::RefusesTheStreamAtConnect),
                         [](const testing::TestParamInfo<ChatLoss>& info) {
                             return info.param == ChatLoss::EndsTheOpenStream ? "EndsTheOpenStream"
                                                                              : "RefusesTheStreamAtConnect";
                         });

} // namespace
} // namespace velmora
