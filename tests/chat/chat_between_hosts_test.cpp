#include "host/messages.h"
#include "sandbox/backend/credentials.h"
#include "support/demo_folder.h"
#include "support/driven_host.h"
#include "support/screenshot_path.h"
#include "support/temporary_folder.h"
#include "support/test_backend.h"

#include <gmock/gmock.h>

#include <chrono>

namespace velmora {
namespace {

using test::DrivenHost;
using testing::HasSubstr;
using testing::Not;

/// Noor and Sam visit Mika's gallery of the demo, each in a host process of their own, on the real backend.
class ChatBetweenHostsTest : public testing::Test {
protected:
    std::unique_ptr<DrivenHost> Visit(const std::string& user, const std::string& size = "1280x720") {
        auto host = std::make_unique<DrivenHost>(Folder.Path() / user,
                                                 DrivenHost::Options{.Size = size, .ChatUrl = Backend.ChatUrl()});
        host->StepUntil([&] { return host->HasSent("Initial"); }, "Initial from " + user);
        host->Post(sandbox::TokenMessage(Backend.Token(user), user, Backend.Url()));
        host->Post(sandbox::GalleryRequestMessage(
            {.Mode = sandbox::VisitMode::Preview, .UserId = "mika", .ChatKey = Backend.ChatKey()}));
        // Inspection lists what is active, also under the loading screen.
        host->StepUntil([&] { return host->HasSent("GalleryReady") && !host->IsShown("LoadingOverlay"); },
                        user + "'s visit");
        host->WaitUntilShown("ChatOpen");
        return host;
    }

    static void Say(DrivenHost& host, const std::string& text) {
        host.Tap("ChatInput");
        host.Type(text);
        host.Key("enter");
    }

    static void OpenFullChat(DrivenHost& host) {
        host.Tap("ChatOpen");
        host.WaitUntilShown("ChatClose");
    }

    /// Holds a message's row, chooses an action of its panel and confirms it; true when the service agreed.
    static bool Moderate(DrivenHost& host, const std::string& text, const std::string& action,
                         const std::string& picture = {}) {
        host.Hold(*host.FindText(text), 0.7f);
        if (!host.WaitUntilShown(action))
            return false;
        host.Tap(action);
        host.WaitUntilShown("ModerationConfirm");
        if (!picture.empty())
            host.Screenshot(ScreenshotPath(picture));
        host.Tap("ModerationConfirm");
        if (!host.WaitUntilShown("ModerationDone"))
            return false;
        host.Tap("ModerationDone");
        host.Step(30);
        if (host.IsShown("ReactionsClose"))
            host.Tap("ReactionsClose");
        return true;
    }

    static size_t CountText(DrivenHost& host, const std::string& text) {
        return std::ranges::count_if(
            host.Inspect(), [&](const DrivenHost::Seen& seen) { return seen.Text.find(text) != std::string::npos; });
    }

    std::string MikasChannel() const {
        const auto galleries = nlohmann::json::parse(Backend.StoredOf("gallery", "mika"));
        return "livestream-" + galleries.at(0).at("id").get<std::string>();
    }

    /// No log line of a host holds the chat key, a channel token or the player's token.
    void ExpectNoSecretIn(DrivenHost& host, const std::string& user) const {
        const std::string log = host.Log();
        EXPECT_THAT(log, Not(HasSubstr(Backend.ChatKey())));
        EXPECT_THAT(log, Not(HasSubstr(Backend.Keys().ChannelToken(user, MikasChannel()))));
        EXPECT_THAT(log, Not(HasSubstr(Backend.Token(user))));
    }

    TemporaryFolder Folder;
    test::TestBackend Backend{test::DemoFolder()};
};

TEST_F(ChatBetweenHostsTest, TwoVisitorsChatByTouchesAndTyping) {
    const std::string typed = "<b>x</b> 👟 你好 مرحبا";
    auto noor = Visit("noor");
    auto sam = Visit("sam");
    noor->WaitUntilText("Sam joined the chat!");
    noor->Screenshot(ScreenshotPath("hosts-chat-ghost"));

    OpenFullChat(*noor);
    Say(*noor, typed);
    noor->WaitUntilText(typed);
    sam->WaitUntilText(typed); // the compact view, on the other phone
    sam->Screenshot(ScreenshotPath("hosts-chat-ghost-sam"));
    OpenFullChat(*sam);
    Say(*sam, "hi Noor, 1994 run?");
    noor->WaitUntilText("hi Noor, 1994 run?");
    EXPECT_EQ(CountText(*noor, typed), 1u);
    noor->Screenshot(ScreenshotPath("hosts-chat-full"));

    noor->Tap("ChatParticipants");
    noor->WaitUntilShown("ParticipantsClose");
    EXPECT_TRUE(noor->ShowsText("Sam"));
    EXPECT_TRUE(noor->ShowsText("Noor"));
    noor->Screenshot(ScreenshotPath("hosts-chat-participants"));
    noor->Tap("ParticipantsClose");

    // Sam loves Noor's message; Noor sees the chip on that row.
    sam->Hold(*sam->FindText(typed), 0.7f);
    sam->WaitUntilShown("Love");
    sam->Screenshot(ScreenshotPath("hosts-chat-reactions"));
    sam->Tap("Love");
    sam->Step(2);
    sam->Tap("ReactionsClose");
    noor->StepUntil([&] { return noor->IsShown("Love"); }, "Sam's reaction");
    noor->Screenshot(ScreenshotPath("hosts-chat-reacted"));

    // Noor mutes Sam: what Sam says no longer reaches her, until she unmutes.
    ASSERT_TRUE(Moderate(*noor, "hi Noor, 1994 run?", "ChatMute", "hosts-chat-mute"));
    Say(*sam, "can you read me");
    sam->WaitUntilText("can you read me");
    ASSERT_TRUE(Moderate(*noor, "hi Noor, 1994 run?", "ChatMute"));
    Say(*sam, "and now?");
    noor->WaitUntilText("and now?");
    EXPECT_FALSE(noor->ShowsText("can you read me"));

    ASSERT_TRUE(Moderate(*noor, "and now?", "ChatReport", "hosts-chat-report"));
    EXPECT_EQ(Backend.Count("POST chat/flags"), 1);

    // Sam leaves the gallery, which leaves the chat.
    sam->Tap("ChatClose");
    // The HUD slides back in.
    sam->StepUntil([&] { return sam->Find("PreviewBack")->X >= 0; }, "the way back");
    sam->Tap("PreviewBack");
    sam->StepUntil([&] { return sam->HasSent("ExitGallery"); }, "ExitGallery");
    noor->WaitUntilText("Sam left");
    // The list follows its newest line until that shows whole.
    noor->StepUntil(
        [&] {
            const auto lines = noor->FindAll("EventRow");
            const auto list = noor->Find("MessageList");
            return !lines.empty() && list && lines.back().Y + lines.back().Height <= list->Y + list->Height + 0.5f;
        },
        "the whole of the last line");
    noor->Screenshot(ScreenshotPath("hosts-chat-left"));
    sam->StepUntil([&] { return Backend.Count("POST chat/disconnect") == 1; }, "Sam's disconnection");
    EXPECT_EQ(sam->Quit(), 0);

    // The same views on a wide screen with a notch, and the phone upright.
    noor->Resize(2400, 1080, std::array<float, 4>{120, 0, 2160, 1040});
    noor->Step(30);
    noor->Screenshot(ScreenshotPath("hosts-chat-full-notched"));
    noor->Tap("ChatParticipants");
    noor->WaitUntilShown("ParticipantsClose");
    noor->Screenshot(ScreenshotPath("hosts-chat-participants-notched"));
    noor->Tap("ParticipantsClose");
    noor->Tap("ChatClose");
    noor->Step(60);
    noor->Screenshot(ScreenshotPath("hosts-chat-ghost-notched"));
    noor->Resize(720, 1280);
    noor->WaitUntilShown("RotatePhoneOverlay");
    noor->Screenshot(ScreenshotPath("hosts-chat-portrait"));
    EXPECT_EQ(noor->Quit(), 0);
    ExpectNoSecretIn(*noor, "noor");
    ExpectNoSecretIn(*sam, "sam");
}

TEST_F(ChatBetweenHostsTest, QuittingLeavesTheChatAndAServiceThatDoesNotAnswerHoldsItOnlyBriefly) {
    auto noor = Visit("noor");
    auto sam = Visit("sam");
    noor->WaitUntilText("Sam joined the chat!");

    // Sam's app quits in the middle of the visit: the service hears of it before the module is gone.
    EXPECT_EQ(sam->Quit(), 0);
    EXPECT_EQ(Backend.Count("POST chat/channels/" + MikasChannel() + "/leave"), 1);
    EXPECT_EQ(Backend.Count("POST chat/disconnect"), 1);
    noor->WaitUntilText("Sam left");

    Backend.On("/leave").Stall();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(noor->Quit(), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(Backend.Count("POST chat/channels/" + MikasChannel() + "/leave"), 2);
    // The quit waits a second for the answer; the rest is the process's own end.
    EXPECT_LT(waited, std::chrono::seconds(5));
    Backend.Heal();
}

TEST_F(ChatBetweenHostsTest, TheRoomGoesOnWhileTheServiceIsAwayAndNoMessageComesTwice) {
    auto noor = Visit("noor");
    auto sam = Visit("sam");
    OpenFullChat(*sam);
    Say(*sam, "before");
    noor->WaitUntilText("before");

    Backend.Stop();
    // The room still pans and the HUD still answers.
    const auto itemAt = [&] {
        for (const auto& seen : noor->Inspect())
            if (!seen.Item.empty())
                return seen.X;
        return -1.0f;
    };
    const float before = itemAt();
    noor->Drag(900, 400, 300, 400, 20);
    noor->Step(30);
    EXPECT_NE(itemAt(), before);
    OpenFullChat(*noor);
    Say(*noor, "anyone?");
    noor->Step(30);
    Say(*sam, "while away");
    sam->Step(30);

    Backend.Restart();
    Say(*sam, "after");
    noor->WaitUntilText("after");
    for (const char* text : {"before", "after"})
        EXPECT_EQ(CountText(*noor, text), 1u) << text;
    EXPECT_LE(CountText(*noor, "anyone?"), 1u);
    EXPECT_LE(CountText(*sam, "while away"), 1u);
    noor->Screenshot(ScreenshotPath("hosts-chat-after-restart"));
    ExpectNoSecretIn(*noor, "noor");
}

} // namespace
} // namespace velmora
