#include "host/messages.h"
#include "sandbox/backend/credentials.h"
#include "sandbox/backend/database.h"
#include "support/backend_process.h"
#include "support/demo_folder.h"
#include "support/driven_host.h"
#include "support/screenshot_path.h"
#include "support/temporary_folder.h"
#include "support/test_backend.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>

namespace velmora {
namespace {

using test::DrivenHost;
using testing::HasSubstr;
using testing::Not;

/// How many lines of a log hold `text`.
size_t CountLines(const std::string& log, const std::string& text) {
    size_t count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

/// Noor and Sam visit Mika's gallery of the demo, each in a host process of their own, on the real backend.
class HostsInMikasGallery : public testing::Test {
protected:
    /// `Backend` is a `TestBackend` or a `BackendProcess`.
    template <class Backend>
    std::unique_ptr<DrivenHost> Visit(const Backend& backend, const std::string& user,
                                      const std::string& size = "1280x720") {
        auto host = std::make_unique<DrivenHost>(Folder.Path() / user,
                                                 DrivenHost::Options{.Size = size, .ChatUrl = backend.ChatUrl()});
        host->StepUntil([&] { return host->HasSent("Initial"); }, "Initial from " + user);
        host->Post(sandbox::TokenMessage(backend.Token(user), user, backend.Url()));
        host->Post(sandbox::GalleryRequestMessage(
            {.Mode = sandbox::VisitMode::Preview, .UserId = "mika", .ChatKey = backend.ChatKey()}));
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

    /// The full list follows its newest row, of the template `row`, until that shows whole.
    static void WaitUntilTheLastShowsWhole(DrivenHost& host, const std::string& row) {
        host.StepUntil(
            [&] {
                const auto rows = host.FindAll(row);
                const auto list = host.Find("MessageList");
                return !rows.empty() && list && rows.back().Y + rows.back().Height <= list->Y + list->Height + 0.5f;
            },
            "the whole of the last " + row);
    }

    /// Where the first item of the room is on the screen; it moves as the room pans.
    static float ItemX(DrivenHost& host) {
        for (const auto& seen : host.Inspect())
            if (!seen.Item.empty())
                return seen.X;
        return -1.0f;
    }

    TemporaryFolder Folder;
};

class ChatBetweenHostsTest : public HostsInMikasGallery {
protected:
    std::unique_ptr<DrivenHost> Visit(const std::string& user, const std::string& size = "1280x720") {
        return HostsInMikasGallery::Visit(Backend, user, size);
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
    WaitUntilTheLastShowsWhole(*noor, "EventRow");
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
    const float before = ItemX(*noor);
    noor->Drag(900, 400, 300, 400, 20);
    noor->Step(30);
    EXPECT_NE(ItemX(*noor), before);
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

/// The backend in a process of its own, which the system ends with SIGKILL while both players are talking.
class ChatThroughABackendCrashTest : public HostsInMikasGallery {
protected:
    /// The texts of the channel's messages, as the backend stored them.
    std::set<std::string> StoredMessages() const {
        sandbox::Database database(Backend.DataFolder() / "backend.sqlite");
        std::set<std::string> texts;
        const std::string channel = "livestream-" + Backend.GalleryOf("mika");
        for (const auto& row :
             database.Run("SELECT text FROM chat_messages WHERE channel = ? AND deleted = 0", {channel}))
            texts.insert(row.at(0));
        return texts;
    }

    test::BackendProcess Backend{test::DemoFolder()};
};

TEST_F(ChatThroughABackendCrashTest, NoMessageIsLostOrDoubledAndTheRoomNeverWaits) {
    auto noor = Visit(Backend, "noor");
    auto sam = Visit(Backend, "sam");
    OpenFullChat(*noor);
    OpenFullChat(*sam);
    std::vector<std::pair<DrivenHost*, std::string>> said;
    const auto say = [&](DrivenHost& host, const std::string& text) {
        Say(host, text);
        said.emplace_back(&host, text);
    };
    say(*noor, "[noor 1]");
    sam->WaitUntilText("[noor 1]");
    noor->TakeLongestStep();
    sam->TakeLongestStep();

    // Both go on talking; then the backend hangs with the next two on their way, and dies.
    for (int round = 2; round <= 3; ++round) {
        say(*noor, fmt::format("[noor {}]", round));
        say(*sam, fmt::format("[sam {}]", round));
    }
    Backend.Freeze();
    say(*noor, "[noor 4]");
    say(*sam, "[sam 4]");
    noor->Step(30);
    sam->Step(30);
    Backend.Kill();
    std::chrono::milliseconds longestStep = std::max(noor->TakeLongestStep(), sam->TakeLongestStep());

    // While it is away the room pans, and both type on.
    noor->Tap("ChatClose");
    noor->StepUntil([&] { return !noor->IsShown("ChatClose"); }, "the full chat closed");
    const float before = ItemX(*noor);
    noor->Drag(900, 400, 300, 400, 20);
    noor->Step(30);
    EXPECT_NE(ItemX(*noor), before);
    OpenFullChat(*noor);
    for (int round = 5; round <= 6; ++round) {
        say(*noor, fmt::format("[noor {}]", round));
        say(*sam, fmt::format("[sam {}]", round));
    }
    noor->Step(30);
    sam->Step(30);

    Backend.Start();
    say(*noor, "[noor back]");
    say(*sam, "[sam back]");
    // Each stream goes on after the last event that it delivered, in order, so once a host shows the other's newest
    // message it has received everything stored before it.
    sam->WaitUntilText("[noor back]");
    noor->WaitUntilText("[sam back]");
    for (DrivenHost* host : {noor.get(), sam.get()})
        longestStep = std::max(longestStep, host->TakeLongestStep());

    const std::set<std::string> stored = StoredMessages();
    for (const char* text : {"[noor 1]", "[noor back]", "[sam back]"})
        EXPECT_TRUE(stored.contains(text)) << text;
    for (const std::string& text : stored)
        EXPECT_TRUE(std::ranges::count(said, text, &std::pair<DrivenHost*, std::string>::second)) << text;
    // What the service stored shows once on both phones, whether or not its sender heard back; what it did not store
    // shows nowhere, and its failure is in its sender's log.
    std::map<DrivenHost*, size_t> failed;
    for (const auto& [sender, text] : said) {
        const size_t shown = stored.contains(text) ? 1 : 0;
        EXPECT_EQ(CountText(*noor, text), shown) << text << " as Noor sees it";
        EXPECT_EQ(CountText(*sam, text), shown) << text << " as Sam sees it";
        failed[sender] += 1 - shown;
    }
    for (DrivenHost* host : {noor.get(), sam.get()})
        EXPECT_GE(CountLines(host->Log(), "HttpError: "), failed[host]);
    WaitUntilTheLastShowsWhole(*noor, "MessageRow");
    noor->Screenshot(ScreenshotPath("hosts-chat-after-crash"));

    // No frame waited for the network: a request's timeout is 20 s, and two frames here take well under one.
    EXPECT_LT(longestStep, std::chrono::seconds(5));
}

} // namespace
} // namespace velmora
