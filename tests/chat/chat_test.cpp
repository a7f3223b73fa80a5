#include "chat/chat_view.h"
#include "chat/fake_chat.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "support/visit_test.h"

#include <cmath>

namespace velmora {
namespace {

/// Mika visits Noor's gallery, whose chat runs on a service in memory.
class ChatTest : public VisitTest {
protected:
    void StartChat(const sandbox::Screen& screen = kLandscape) {
        Start(screen);
        Chat.Owner = Chat.User("noor");
        engine::SceneContext::Of("Bootstrap").GetContainer().Rebind<IChatClientFactory>().FromInstance(&Chat);
    }
    void Visit() {
        Preview("noor");
        WaitUntilShown("ChatOpen");
    }
    void OpenFullChat() {
        Tap("ChatOpen");
        WaitUntilShown("ChatSend");
    }

    test::FakeChatService Chat;
};

TEST_F(ChatTest, VisitorsChatInBothViewsAndWordsShowAsTyped) {
    StartChat();
    const std::string typed = "<b>x</b> 👟 你好 مرحبا";
    Chat.Seeded.push_back(std::make_shared<ChatMessage>(ChatMessage{"m0", Chat.User("noor"), typed, {}, {}, {}}));
    Visit();
    EXPECT_EQ(Chat.Credentials.at(0).UserId, "mika");
    EXPECT_FALSE(Chat.Credentials.at(0).UserToken.empty());
    EXPECT_TRUE(ShowsText(typed));
    Screenshot("chat-ghost");

    OpenFullChat();
    EXPECT_FALSE(IsShown("PreviewBack"));
    EXPECT_TRUE(ShowsText("Noor's gallery"));
    Tap("ChatInput");
    Type("hi <b>y</b>");
    EXPECT_TRUE(ShowsText("11 / 255"));
    PressKey(VELMORA_KEY_ENTER);
    Settle();
    EXPECT_EQ(Chat.Current().MessagesList.back()->Text, "hi <b>y</b>");
    EXPECT_TRUE(ShowsText("hi <b>y</b>"));
    EXPECT_TRUE(ShowsText("0 / 255"));

    Chat.Current().Join("sam");
    Settle();
    EXPECT_EQ(FindAll("EventRow").size(), 1u);
    EXPECT_TRUE(ShowsText("Sam joined the chat!"));
    EXPECT_TRUE(ShowsText("3"));
    Screenshot("chat-full");

    Tap("ChatClose");
    WaitUntilShown("PreviewBack");
    EXPECT_TRUE(IsShown("ChatOpen"));
}

TEST_F(ChatTest, TheInputIsCutAtTheLimitBetweenTwoCharacters) {
    StartChat();
    Visit();
    OpenFullChat();
    Tap("ChatInput");
    // 254 units and a two-unit sneaker: the cut at 255 leaves the sneaker out whole.
    Type(std::string(254, 'a') + "👟" + std::string(44, 'b'));
    EXPECT_TRUE(ShowsText(ChatView::CharacterLimitReachedMessage));
    PressKey(VELMORA_KEY_ENTER);
    Settle();
    EXPECT_EQ(Chat.Current().MessagesList.back()->Text, std::string(254, 'a'));
}

TEST_F(ChatTest, TheKeyboardLiftsTheFullChatOnceAndSendingLowersIt) {
    StartChat();
    Visit();
    OpenFullChat();
    const float rest = Find("ChatSend").Rect.y;
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    const float lifted = Find("ChatSend").Rect.y;
    // The 400 pixels assumed for the keyboard, whatever the canvas's scale.
    EXPECT_NEAR(std::abs(lifted - rest), 400, 1);

    // Selecting again while the keyboard shows does not lift the panel further.
    Tap("ChatInput");
    StepSeconds(1);
    EXPECT_EQ(Find("ChatSend").Rect.y, lifted);

    Type("up");
    PressKey(VELMORA_KEY_ENTER);
    Settle();
    EXPECT_EQ(Chat.Current().MessagesList.back()->Text, "up");
    EXPECT_EQ(Find("ChatSend").Rect.y, rest);
}

TEST_F(ChatTest, TheCloseStaysWithinReachWhileTheKeyboardIsUp) {
    StartChat();
    Visit();
    OpenFullChat();
    const SeenObject close = Find("ChatClose");
    const float rest = Find("ChatSend").Rect.y;
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    ASSERT_TRUE(IsKeyboardShown());
    EXPECT_TRUE(IsShown("ChatClose"));
    EXPECT_EQ(Find("ChatClose").Rect.y, close.Rect.y);
    Screenshot("chat-keyboard");

    // The one tap puts the keyboard away and leaves the full chat, and the HUD comes back.
    Tap("ChatClose");
    WaitUntilShown("PreviewBack");
    EXPECT_FALSE(IsKeyboardShown());
    EXPECT_FALSE(IsShown("ChatInput"));
    EXPECT_TRUE(IsShown("ChatOpen"));
}

TEST_F(ChatTest, AHeldRowOpensItsReactionsAndEventLinesOpenNothing) {
    StartChat();
    Visit();
    Chat.Current().Say("noor", "look at this shelf");
    Chat.Current().Join("sam");
    Chat.Current().Say("sam", "and this one");
    OpenFullChat();

    Hold("EventRow", 0.7f);
    Release();
    EXPECT_FALSE(IsShown("ReactionPanel"));

    Hold(FindText("look at this shelf"), 0.7f);
    Release();
    WaitUntilShown("Love");
    Tap("Love");
    Settle();
    const auto chips = FindAll("Love");
    EXPECT_EQ(chips.size(), 2u); // the panel's button and the row's chip
    EXPECT_EQ(PixelAt(Find("ReactionPanel/Reactions/Love")), (Rgba{0, 125, 255, 255}));
    Screenshot("chat-reactions");

    // The local user's reaction on another message leaves the open panel as it was.
    const Rgba upvote = PixelAt(Find("ReactionPanel/Reactions/Upvote"));
    Chat.Current().React("mika", "m2", "upvote");
    Settle();
    EXPECT_EQ(PixelAt(Find("ReactionPanel/Reactions/Love")), (Rgba{0, 125, 255, 255}));
    EXPECT_EQ(PixelAt(Find("ReactionPanel/Reactions/Upvote")), upvote);

    // Another's reaction of the same kind counts on the same chip.
    Chat.Current().React("sam", "m1", "love");
    Settle();
    EXPECT_EQ(FindAll("Love").size(), 2u);
    EXPECT_TRUE(ShowsText("2"));
    Tap("ReactionPanel/Reactions/Love");
    Settle();
    EXPECT_EQ(Chat.Current().Find("m1")->ReactionScores.at(0).second, 1);
}

TEST_F(ChatTest, ChipsStopAtAnUnknownKindAndAPressTogglesTheLocalUsersReaction) {
    StartChat();
    const auto me = Chat.User("mika"), sam = Chat.User("sam");
    Chat.Seeded.push_back(
        std::make_shared<ChatMessage>(ChatMessage{"m0",
                                                  sam,
                                                  "fresh pair",
                                                  {{"love", 2}, {"sparkle", 1}, {"lol", 1}},
                                                  {{"love", 1, me}},
                                                  {{"love", 1, sam}, {"love", 1, me}, {"lol", 1, sam}}}));
    Visit();
    OpenFullChat();
    // A kind from a later service ends the strip: what follows it is left out too.
    EXPECT_EQ(FindAll("Love").size(), 1u);
    EXPECT_TRUE(FindAll("Lol").empty());
    EXPECT_EQ(Find("Love/Count").Text, "2");

    Tap("Love");
    Settle();
    EXPECT_EQ(Find("Love/Count").Text, "1");
    EXPECT_TRUE(Chat.Current().Find("m0")->OwnReactions.empty());
    Tap("Love");
    Settle();
    EXPECT_EQ(Find("Love/Count").Text, "2");
}

TEST_F(ChatTest, MutingIsShownOnlyWhenTheServiceAgreed) {
    StartChat();
    Visit();
    Chat.Current().Say("noor", "hello");
    OpenFullChat();
    Hold(FindText("hello"), 0.7f);
    Release();
    WaitUntilShown("ChatMute");

    Chat.FailModeration = true;
    Tap("ChatMute");
    WaitUntilShown("ModerationConfirm");
    EXPECT_TRUE(ShowsText("@Noor will be muted and you will not receive messages from this user."));
    Tap("ModerationConfirm");
    Settle();
    EXPECT_FALSE(IsShown("ModerationDone"));
    EXPECT_EQ(Log.TakeErrors(), 1);

    Chat.FailModeration = false;
    Tap("ChatMute");
    Tap("ModerationConfirm");
    WaitUntilShown("ModerationDone");
    EXPECT_TRUE(ShowsText("@Noor has been muted. You will not receive any message from this user."));
    Screenshot("chat-muted");
    Tap("ModerationDone");
    Chat.Current().Say("noor", "can you read me");
    Settle();
    EXPECT_FALSE(ShowsText("can you read me"));
}

TEST_F(ChatTest, ExitDisconnectsEvenWhenLeavingFailsAndDropsAJoinItOvertook) {
    StartChat();
    Visit();
    Chat.FailLeave = true;
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    Settle();
    EXPECT_EQ(Chat.Disconnects, 1);
    EXPECT_EQ(Log.TakeErrors(), 1);
    // Nothing of the chat stays over what the host opens next.
    EXPECT_FALSE(IsShown("ChatOpen"));
    EXPECT_FALSE(IsShown("GhostPanel"));
    Chat.FailLeave = false;

    // An exit while the next join is still connecting.
    Chat.HoldConnect = true;
    Preview("noor");
    StepUntil([&] { return Chat.Credentials.size() == 2; }, "the second connect");
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    Chat.Connecting.TrySetResult();
    Settle();
    EXPECT_EQ(Chat.Disconnects, 2);
    EXPECT_FALSE(IsShown("ChatOpen"));
}

TEST_F(ChatTest, ANewGalleryWithoutAnExitDropsTheEarlierChat) {
    StartChat();
    Visit();
    Preview("noor");
    WaitUntilShown("ChatOpen");
    EXPECT_EQ(Chat.ClientsMade, 2);
    EXPECT_EQ(Chat.Leaves, 1);
    EXPECT_EQ(Chat.Disconnects, 1);

    // Only the latest client's subscriptions reach the view.
    OpenFullChat();
    Chat.Current().Join("sam");
    Settle();
    EXPECT_EQ(FindAll("EventRow").size(), 1u);
}

TEST_F(ChatTest, AMemberWhosePictureCannotBeHadShowsThePlaceholder) {
    StartChat();
    Chat.User("noor")->ImageUrl = Backend().PictureUrl("noor-portrait.jpg");
    Chat.User("sam")->ImageUrl = Backend().PictureUrl("nobody.png");
    Visit();
    Chat.Current().Join("sam");
    OpenFullChat();
    Tap("ChatParticipants");
    WaitUntilShown("ParticipantsClose");
    StepUntil([&] { return !FindAll("Participant/Avatar/Picture").empty(); }, "Noor's picture");
    Settle();
    // Noor's picture alone; Sam's, which is not served, and Mika, who has none, show the person icon.
    EXPECT_EQ(FindAll("Participant/Avatar/Picture").size(), 1u);
    EXPECT_EQ(FindAll("Participant/Avatar/Icon").size(), 3u);
    Log.TakeErrors();
}

TEST_F(ChatTest, TheFullChatCoversTheRoomsScrollBar) {
    StartChat();
    Visit();
    OpenFullChat();
    // Turning the phone moves the camera, which brings the room's scroll bar up on the HUD's layer.
    Resize(kNotched);
    WaitUntilShown("ProgressHandle");
    Step(15);
    const Rgba handle = PixelAt(Find("ProgressHandle"));
    EXPECT_LT(handle[0], 0xC0) << "the handle shows undimmed over the full chat";
}

TEST_F(ChatTest, WithChatDisabledNoChannelIsRequested) {
    const test::TestBackend backend(test::Seed()
                                        .Metadata(R"({"chatEnabled": false})")
                                        .Player("bob")
                                        .Gallery("ann", R"({"id": "g1", "items": []})"));
    StartChat();
    OpenGallery(backend, "bob", {.UserId = "ann"});
    Settle();
    EXPECT_EQ(backend.Count("POST friends/api/channel"), 0);
    EXPECT_EQ(Chat.ClientsMade, 0);
    EXPECT_FALSE(IsShown("ChatOpen"));
}

TEST_F(ChatTest, EveryViewFitsOnThreeScreens) {
    for (const auto& [screen, name] :
         {std::pair{kLandscape, "landscape"}, std::pair{kNotched, "notched"}, std::pair{kPortrait, "portrait"}}) {
        StartChat(screen);
        if (screen.Width < screen.Height) {
            OpenGallery(Backend(), "mika", {.UserId = "noor"});
            Screenshot(std::string("chat-") + name);
            Stop();
            continue;
        }
        Visit();
        Chat.Current().Say("noor", "Welcome to my gallery! The blue pair on the left is from a 1994 run.");
        Chat.Current().Join("sam");
        Screenshot(std::string("chat-ghost-") + name);
        OpenFullChat();
        // The picture is of the screen at rest, once the HUD has slid away.
        Settle();
        for (const char* button : {"PreviewBack", "PreviewChat"}) {
            const velmora_rect rect = Find(button).Rect;
            EXPECT_TRUE(rect.x + rect.width <= 0 || rect.x >= screen.Width || rect.y + rect.height <= 0)
                << button << " on " << name;
        }
        Screenshot(std::string("chat-full-") + name);
        Tap("ChatParticipants");
        WaitUntilShown("ParticipantsClose");
        Screenshot(std::string("chat-participants-") + name);
        Tap("ParticipantsClose");
        Stop();
    }
}

} // namespace
} // namespace velmora
