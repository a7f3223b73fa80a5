#include "chat/chat_view.h"
#include "chat/fake_chat.h"
#include "chat/keyboard_shifter.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "sandbox/backend/credentials.h"
#include "support/visit_test.h"

#include <httplib.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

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
    const auto panelBottom = [&] {
        const velmora_rect panel = Find("ChatPanel/Surface").Rect;
        return panel.y + panel.height;
    };
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    // The panel sits on the 400 pixels assumed for the keyboard, whatever the canvas's scale.
    EXPECT_NEAR(panelBottom(), kLandscape.Height - KeyboardShifter::DefaultAndroidKeyboardHeight, 1);
    const float lifted = Find("ChatSend").Rect.y;

    // Selecting again while the keyboard shows does not lift the panel further.
    Tap("ChatInput");
    StepSeconds(1);
    EXPECT_EQ(Find("ChatSend").Rect.y, lifted);

    Type("up");
    PressKey(VELMORA_KEY_ENTER);
    Settle();
    EXPECT_EQ(Chat.Current().MessagesList.back()->Text, "up");
    EXPECT_EQ(Find("ChatSend").Rect.y, rest);
    EXPECT_TRUE(ShowsText("0 / 255"));

    // A new gallery closes the chat under the keyboard, and the full chat opens at rest after it.
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    Preview("noor");
    WaitUntilShown("ChatOpen");
    OpenFullChat();
    Settle();
    EXPECT_EQ(Find("ChatSend").Rect.y, rest);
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

TEST_F(ChatTest, TheLocalUsersReactionOnABusyMessageIsTheirsBeyondTheLatestOnes) {
    StartChat();
    const auto me = Chat.User("mika");
    // Mika's love is older than the latest 25 reactions, which are all others'.
    ChatMessage busy{"m0", Chat.User("noor"), "busy pair", {{"love", 26}}, {{"love", 1, me}}, {}};
    for (int fan = 0; fan < 25; ++fan)
        busy.LatestReactions.push_back({"love", 1, Chat.User("fan" + std::to_string(fan))});
    Chat.Seeded.push_back(std::make_shared<ChatMessage>(busy));
    Visit();
    OpenFullChat();
    Hold(FindText("busy pair"), 0.7f);
    Release();
    WaitUntilShown("ReactionPanel/Reactions/Love");
    Settle();
    EXPECT_EQ(PixelAt(Find("ReactionPanel/Reactions/Love")), (Rgba{0, 125, 255, 255}));

    // The press takes it off, and the next puts it back.
    Tap("ReactionPanel/Reactions/Love");
    Settle();
    const ChatMessageRef held = Chat.Current().Find("m0");
    EXPECT_TRUE(held->OwnReactions.empty());
    EXPECT_EQ(held->ReactionScores.at(0).second, 25);
    EXPECT_NE(PixelAt(Find("ReactionPanel/Reactions/Love")), (Rgba{0, 125, 255, 255}));
    Tap("ReactionPanel/Reactions/Love");
    Settle();
    EXPECT_EQ(held->OwnReactions.size(), 1u);
    EXPECT_EQ(held->ReactionScores.at(0).second, 26);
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

TEST_F(ChatTest, TheCompactChatDimsWithTheRoomUnderTheBackpackAndGivesWayToTheSnapshotsFrame) {
    StartChat();
    Chat.Owner = Chat.User("mika");
    Edit();
    WaitUntilShown("ChatOpen");
    Settle();
    // The middle of the placeholder's letters: the input's rectangle also holds the room beside its round ends,
    // which dims whatever the input does.
    const velmora_rect input = Find("ChatOpen").Rect;
    const velmora_rect letters = Find("ChatOpen/Viewport/Placeholder").Rect;
    const auto brightest = [&] {
        const std::vector<uint8_t> pixels = Pixels();
        int most = 0;
        for (int y = int(letters.y + letters.height / 4); y < int(letters.y + letters.height * 3 / 4); ++y)
            for (int x = int(letters.x); x < int(letters.x + letters.width / 2); ++x) {
                const size_t at = (size_t(kLandscape.Height - 1 - y) * kLandscape.Width + x) * 4;
                most = std::max(most, pixels.at(at) + pixels.at(at + 1) + pixels.at(at + 2));
            }
        return most;
    };
    const int bright = brightest();
    Tap("EditorInventory");
    WaitUntilShown("BackpackClose");
    Settle();
    EXPECT_LT(brightest(), bright * 3 / 4) << "the input stays as bright as over the room";
    // Beneath the dim it takes no touch either: the touch closes the backpack.
    Tap(Point{input.x + input.width / 2, input.y + input.height / 2});
    Settle();
    EXPECT_FALSE(IsShown("ChatSend"));

    WaitUntilShown("EditorBack");
    Tap("EditorBack");
    Tap("ExitSave");
    WaitUntilShown("SnapshotDone");
    Settle();
    EXPECT_FALSE(IsShown("ChatOpen")) << "the input stays bright over the frame's shade";
    EXPECT_LT(brightest(), bright * 3 / 4);
    Screenshot("chat-snapshot-frame");
}

TEST_F(ChatTest, TheKeyboardGoesDownWhenThePhoneIsToBeTurnedAndTheTextStays) {
    StartChat();
    Visit();
    OpenFullChat();
    Tap("ChatInput");
    Type("half");
    ASSERT_TRUE(IsKeyboardShown());
    Resize(kPortrait);
    WaitUntilShown("RotatePhoneOverlay");
    Settle();
    EXPECT_FALSE(IsKeyboardShown()) << "the keyboard stays up behind the overlay";

    Resize(kLandscape);
    WaitUntilHidden("RotatePhoneOverlay");
    Settle();
    EXPECT_TRUE(Chat.Current().MessagesList.empty() || Chat.Current().MessagesList.back()->Text != "half");
    Tap("ChatInput");
    EXPECT_TRUE(IsKeyboardShown());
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

/// Mika in Noor's gallery, on the backend's own chat service.
class ChatOnTheServiceTest : public VisitTest {
protected:
    static constexpr const char* kLove = "ReactionPanel/Reactions/Love";
    static constexpr Rgba kReacted{0, 125, 255, 255};

    /// Says "fresh pair" and opens its reactions.
    void OpenReactionsOfANewMessage() {
        Preview("noor");
        WaitUntilShown("ChatOpen");
        Tap("ChatOpen");
        WaitUntilShown("ChatSend");
        Tap("ChatInput");
        Type("fresh pair");
        PressKey(VELMORA_KEY_ENTER);
        Hold(FindText("fresh pair"), 0.7f);
        Release();
        WaitUntilShown(kLove);
    }
    bool IsLoveShownAsMine() { return PixelAt(Find(kLove)) == kReacted; }
};

TEST_F(ChatOnTheServiceTest, QuickTapsOnAReactionTakeTurnsWhileTheServiceIsSlowToAnswer) {
    OpenReactionsOfANewMessage();
    Tap(kLove);
    StepUntil([&] { return IsLoveShownAsMine(); }, "the reaction shown");

    // Taken off and put back before the service has answered the first tap: it hears of both, in that order.
    test::TestBackend::Rule& removal = Backend().On("DELETE /reactions/love").Stall();
    Tap(kLove);
    StepUntil([&] { return removal.Hits() == 1; }, "the removal");
    Tap(kLove);
    Step(10);
    removal.Release();
    StepUntil([&] { return Backend().Count("POST /reactions") == 2; }, "the reaction again");
    Settle();
    EXPECT_EQ(Backend().Count("DELETE /reactions"), 1);
    EXPECT_TRUE(IsLoveShownAsMine());
}

TEST_F(ChatOnTheServiceTest, APressNotSentYetWhenThePlayerLeavesIsDropped) {
    OpenReactionsOfANewMessage();
    Tap(kLove);
    StepUntil([&] { return IsLoveShownAsMine(); }, "the reaction shown");
    test::TestBackend::Rule& removal = Backend().On("DELETE /reactions/love").Stall();
    Tap(kLove);
    StepUntil([&] { return removal.Hits() == 1; }, "the removal");
    Tap(kLove);

    Tap("ReactionsClose");
    Tap("ChatClose");
    WaitUntilShown("PreviewBack");
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    removal.Release();
    StepUntil([&] { return Backend().Count("POST chat/disconnect") == 1; }, "the disconnection");
    Settle();
    EXPECT_EQ(Backend().Count("POST /reactions"), 1);
}

TEST_F(ChatOnTheServiceTest, ARemovalStillOnItsWayWhenThePlayerComesBackCountsForTheNextPress) {
    OpenReactionsOfANewMessage();
    Tap(kLove);
    StepUntil([&] { return IsLoveShownAsMine(); }, "the reaction shown");
    test::TestBackend::Rule& removal = Backend().On("DELETE /reactions/love").Stall();
    Tap(kLove);
    StepUntil([&] { return removal.Hits() == 1; }, "the removal");
    Tap("ReactionsClose");
    Tap("ChatClose");
    WaitUntilShown("PreviewBack");
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");

    // Back in the gallery, the channel still tells of the reaction: the press puts it back after the removal.
    Preview("noor");
    WaitUntilShown("ChatOpen");
    Tap("ChatOpen");
    WaitUntilShown("ChatSend");
    Hold(FindText("fresh pair"), 0.7f);
    Release();
    WaitUntilShown(kLove);
    ASSERT_TRUE(IsLoveShownAsMine());
    Tap(kLove);
    Step(10);
    removal.Release();
    StepUntil([&] { return Backend().Count("POST /reactions") == 2; }, "the reaction again");
    Settle();
    EXPECT_EQ(Backend().Count("DELETE /reactions"), 1);
    EXPECT_TRUE(IsLoveShownAsMine());
}

TEST_F(ChatOnTheServiceTest, ARefusedReactionIsLoggedAsAnExceptionAndTheNextTapAsksAgain) {
    OpenReactionsOfANewMessage();
    Backend().On("POST /reactions").Once().Answer(500);
    Tap(kLove);
    StepUntil([&] { return !Log.Errors().empty(); }, "the refusal logged");
    EXPECT_EQ(Log.TakeErrors("HttpError: "), 1);
    Settle();
    EXPECT_FALSE(IsLoveShownAsMine());

    // What the service holds is what the channel tells again: the reaction is still to be added.
    Tap(kLove);
    StepUntil([&] { return IsLoveShownAsMine(); }, "the reaction shown");
    EXPECT_EQ(Backend().Count("POST /reactions"), 2);
    EXPECT_EQ(Backend().Count("DELETE /reactions"), 0);
}

TEST_F(ChatOnTheServiceTest, KindsOfEventThatTheClientDoesNotKnowAreNeitherRemovalsNorDepartures) {
    OpenReactionsOfANewMessage();
    Tap(kLove);
    StepUntil([&] { return IsLoveShownAsMine(); }, "the reaction shown");
    Tap("ReactionsClose");

    // Noor asks for her gallery's channel twice: she joins, and then the service tells of her as updated.
    const std::string gallery = engine::Json::Parse(Backend().StoredOf("gallery", "noor")).Items().at(0)["id"].AsText();
    httplib::Client backend(Backend().Url());
    const httplib::Headers asNoor{{"Authorization", "Bearer " + Backend().Token("noor")}};
    std::string channel;
    for (int ask = 0; ask < 2; ++ask) {
        const auto granted = backend.Post("/friends/api/channel?channelWithToken=true", asNoor,
                                          R"({"id": ")" + gallery + R"(", "type": "livestream"})", "application/json");
        ASSERT_TRUE(granted && granted->status == 200);
        channel = engine::Json::Parse(granted->body)["channelId"].AsText();
    }
    // Mika's love given again with another score is told of as updated.
    const std::string message = engine::Json::Parse(Backend().Requests("POST /messages").front().Body)["id"].AsText();
    const httplib::Headers asMika{{"X-Chat-Key", Backend().ChatKey()},
                                  {"X-Chat-User", "mika"},
                                  {"Authorization", "Bearer " + Backend().Keys().ChannelToken("mika", channel)}};
    const auto again = backend.Post("/chat/channels/" + channel + "/messages/" + message + "/reactions", asMika,
                                    R"({"type": "love", "score": 3})", "application/json");
    ASSERT_TRUE(again && again->status == 201);
    const httplib::Headers asNoorInChat{{"X-Chat-Key", Backend().ChatKey()},
                                        {"X-Chat-User", "noor"},
                                        {"Authorization", "Bearer " + Backend().Keys().ChannelToken("noor", channel)}};
    const auto said = backend.Post("/chat/channels/" + channel + "/messages", asNoorInChat,
                                   R"({"id": "after-the-updates", "text": "welcome"})", "application/json");
    ASSERT_TRUE(said && said->status == 201);
    StepUntil([&] { return ShowsText("welcome"); }, "the message after the updates");
    Settle();

    EXPECT_TRUE(ShowsText("Noor joined the chat!"));
    EXPECT_FALSE(ShowsText("Noor left")) << "an update was taken for her leaving";
    EXPECT_EQ(Find("ParticipantsCount").Text, "2");
    EXPECT_EQ(FindAll("Love").size(), 1u) << "an update was taken for the reaction's removal";
    Hold(FindText("fresh pair"), 0.7f);
    Release();
    WaitUntilShown(kLove);
    Settle();
    EXPECT_TRUE(IsLoveShownAsMine());
    Tap(kLove);
    StepUntil([&] { return Backend().Count("DELETE /reactions/love") == 1; }, "the removal");
    Settle();
    EXPECT_EQ(Backend().Count("POST /reactions"), 2);
    EXPECT_FALSE(IsLoveShownAsMine());
}

/// A screen that the chat's looks are seen on, and whether the list has room for a message with the keyboard up.
struct ChatScreen {
    const char* Name;
    sandbox::Screen Screen;
    bool HasRoomForAMessage = true;

    friend void PrintTo(const ChatScreen& screen, std::ostream* out) { *out << screen.Name; }
};

/// Each screen with a service of its own, since a channel keeps what was said in it.
class ChatLooksTest : public ChatTest, public testing::WithParamInterface<ChatScreen> {
protected:
    /// The same phone held sideways, as the gallery wants it.
    static sandbox::Screen Sideways(const sandbox::Screen& upright) {
        const velmora_rect& safe = upright.SafeArea;
        return {upright.Height, upright.Width, {safe.y, safe.x, safe.height, safe.width}};
    }

    /// Whether the rect lies wholly in the screen's safe area, or the whole screen where it has none.
    static bool IsInSafeArea(const velmora_rect& rect, const sandbox::Screen& screen) {
        const velmora_rect safe =
            screen.SafeArea.width > 0 ? screen.SafeArea : velmora_rect{0, 0, float(screen.Width), float(screen.Height)};
        return rect.x >= safe.x && rect.y >= safe.y && rect.x + rect.width <= safe.x + safe.width &&
               rect.y + rect.height <= safe.y + safe.height;
    }

    /// The row of the message list that shows this text.
    SeenObject RowOf(const std::string& text) {
        const Point middle = FindText(text).Center();
        for (const SeenObject& row : FindAll("MessageRow"))
            if (middle.X >= row.Rect.x && middle.X < row.Rect.x + row.Rect.width && middle.Y >= row.Rect.y &&
                middle.Y < row.Rect.y + row.Rect.height)
                return row;
        throw std::runtime_error("no row shows " + text);
    }
};

TEST_P(ChatLooksTest, EveryViewFitsAndTheKeyboardLeavesTheCloseTheInputAndAMessage) {
    const auto& [name, screen, hasRoomForAMessage] = GetParam();
    const std::string suffix = std::string("-") + name;
    // Upright, the gallery asks for the phone to be turned: the chat is opened sideways and the phone turned after.
    const bool upright = screen.Width < screen.Height;
    StartChat(upright ? Sideways(screen) : screen);
    Visit();
    Chat.Current().Say("noor", "Welcome to my gallery! The blue pair on the left is from a 1994 run.");
    Chat.Current().Join("sam");
    Chat.Current().Say("sam", "Love the shelf");
    if (!upright)
        Screenshot("chat-ghost" + suffix);
    OpenFullChat();
    // The pictures are of the screen at rest, once the HUD has slid away.
    Settle();
    EXPECT_EQ(FindAll("MessageRow").size(), 2u);
    EXPECT_EQ(Find("ParticipantsCount").Text, "3");
    if (!upright) {
        for (const char* button : {"PreviewBack", "PreviewChat"}) {
            const velmora_rect rect = Find(button).Rect;
            EXPECT_TRUE(rect.x + rect.width <= 0 || rect.x >= screen.Width || rect.y + rect.height <= 0) << button;
        }
        Screenshot("chat-full" + suffix);
        Tap("ChatParticipants");
        WaitUntilShown("ParticipantsClose");
        Screenshot("chat-participants" + suffix);
        Tap("ParticipantsClose");
        Step(2);
    }

    const float rest = Find("ChatSend").Rect.y;
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    if (upright) {
        Resize(screen);
        Settle();
        // The overlay that asks for the phone to be turned puts the keyboard away and hides the chat, which stays as
        // it was for the turn back.
        EXPECT_FALSE(IsKeyboardShown());
        EXPECT_TRUE(IsShown("RotatePhoneOverlay"));
        for (const char* control : {"ChatClose", "ChatInput", "ChatSend"})
            EXPECT_FALSE(IsShown(control)) << control;
        Resize(Sideways(screen));
        WaitUntilHidden("RotatePhoneOverlay");
        for (const char* control : {"ChatClose", "ChatInput", "ChatSend"})
            EXPECT_TRUE(IsInSafeArea(Find(control).Rect, Sideways(screen))) << control;
        return;
    }
    Settle();
    ASSERT_TRUE(IsKeyboardShown());
    const float keyboardTop = float(screen.Height - KeyboardShifter::DefaultAndroidKeyboardHeight);
    for (const char* control : {"ChatClose", "ChatInput", "ChatSend"}) {
        const velmora_rect rect = Find(control).Rect;
        EXPECT_TRUE(IsInSafeArea(rect, screen)) << control;
        if (std::string_view(control) != "ChatClose")
            EXPECT_LE(rect.y + rect.height, keyboardTop + 0.5f) << control;
    }
    // The list shows the newest message whole, or nothing at all where there is no room.
    const velmora_rect list = Find("MessageList").Rect;
    if (hasRoomForAMessage) {
        const velmora_rect newest = RowOf("Love the shelf").Rect;
        EXPECT_GE(newest.y, list.y - 0.5f);
        EXPECT_LE(newest.y + newest.height, list.y + list.height + 0.5f);
    } else {
        EXPECT_LT(list.height, 1);
    }
    Screenshot("chat-keyboard" + suffix);

    // The one tap puts the keyboard away and leaves the full chat, and the HUD comes back.
    Tap("ChatClose");
    WaitUntilShown("PreviewBack");
    EXPECT_FALSE(IsKeyboardShown());
    EXPECT_FALSE(IsShown("ChatInput"));
    EXPECT_TRUE(IsShown("ChatOpen"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatLooksTest,
                         testing::Values(ChatScreen{"landscape", {1280, 720}},
                                         ChatScreen{"notched", {2400, 1080, {120, 0, 2160, 1040}}},
                                         ChatScreen{"short", {960, 540}, false}, ChatScreen{"portrait", {720, 1280}},
                                         ChatScreen{"portrait-notched", {1080, 2400, {0, 120, 1080, 2240}}}),
                         [](const testing::TestParamInfo<ChatScreen>& info) {
                             std::string name = info.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace velmora
