/*
 * Plays the host on one side of the bridge and the game on the other. A text from the host is
 * parsed, turned into a typed record and put on the message bus, where the fixture writes it back
 * to JSON for comparison. Texts for the host are gathered in SentToHost and compared word for
 * word. The rest covers junk, unknown names, masked logs and what stops once a service is
 * disposed.
 */
#include "bridge/flutter_dto.h"
#include "bridge/gallery_scene_state_controller.h"
#include "bridge/haptic_service.h"
#include "bridge/host_bridge_helper.h"
#include "bridge/host_bridge_service.h"
#include "core/game/game_controller.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using Texts = std::vector<std::string>;

struct HostBridgeTest : CoreTest {
    HostBridgeTest() {
        Record<TokenReceived>();
        Record<GalleryReadyReceived>();
        Record<ShareResultReceived>();
        Record<GoldVelmorasChangedReceived>();
        Record<VelmorasChangedReceived>();
    }
    template <class Message>
    void Record() {
        // The record is written back to JSON, so a field that was lost or altered on the way shows
        // up as a different text.
        Resolve<IMessageBus>().Subscribe<Message>(
            this, [this](const Message& message) { Posted.push_back(engine::WriteJson(message.Data)); });
    }
    /// Answers the records that the message put on the bus.
    Texts Receive(const std::string& event, const std::string& data) {
        // The data goes in as it is, so the caller passes finished JSON, such as "null" or "{}".
        PostFromHost(R"({"event":")" + event + R"(","data":)" + data + "}");
        // Hands over the records and empties the list, so that each call answers for its own
        // message alone.
        return std::exchange(Posted, {});
    }

    Texts Posted;
};

TEST_F(HostBridgeTest, EachMessageOfTheHostReachesTheBusUnchanged) {
    // The comparison is by text, so each case lists its keys in the order in which the record is
    // written. A null has to come back as null, not as a missing key or a zero.
    const std::pair<const char*, const char*> cases[] = {
        {"OnTokenChange", R"({"token":"t","localId":"mika","restApiUrl":"http://a/"})"},
        {"OnTokenChange", R"({"token":"t","localId":"mika","restApiUrl":null})"},
        {"OnGalleryReady", R"({"mode":1,"userId":"u","galleryId":"g","wornSneakerId":"s","streamApiKey":"k"})"},
        {"OnShareResultCallback", R"({"result":1})"},
        {"OnGoldVelmorasChanged", R"({"goldVelmoras":12.5})"},
        {"OnVelmorasChanged", R"({"velmoras":null})"},
    };
    for (const auto& [event, data] : cases)
        EXPECT_EQ(Receive(event, data), Texts{data});
}

TEST_F(HostBridgeTest, JunkIsLoggedAndDroppedAndTheNextMessageWorks) {
    // The run of brackets asks for 100000 nested arrays, which must end in an error and not in an
    // exhausted stack. The modes 2 and -1 lie on either side of the known 0 and 1.
    const std::string junk[] = {
        "",
        "not json",
        "[1]",
        std::string(100'000, '['),
        R"({"event":{}})",
        R"({"event":"OnTokenChange"})",
        R"({"event":"OnTokenChange","data":null})",
        R"({"event":"OnTokenChange","data":[]})",
        R"({"event":"OnVelmorasChanged","data":{"velmoras":"many"}})",
        R"({"event":"OnGalleryReady","data":{"mode":2}})",
        R"({"event":"OnGalleryReady","data":{"mode":-1}})",
    };
    for (const std::string& text : junk) {
        PostFromHost(text);
        // Exactly one error for each text. The message shows 80 characters at most, because of the
        // long run of brackets.
        EXPECT_EQ(Log.TakeErrors(), 1) << text.substr(0, 80);
    }
    EXPECT_EQ(Receive("OnVelmorasChanged", R"({"velmoras":3.5})"), Texts{R"({"velmoras":3.5})"});
}

TEST_F(HostBridgeTest, OnlyNamesOutsideTheProtocolAreReportedAsUnknown) {
    const std::string unknown = "[Flutter-Bridge] You passed eventType that we don't know about ";
    // These names belong to the protocol, so they put no record on the bus and are not reported
    // either.
    for (const char* event : {"SendMxpEvent", "Initial", "OnStartVelmoraLoaderAnimationPlayed"})
        EXPECT_EQ(Receive(event, "null"), Texts{});
    EXPECT_FALSE(Log.Contains(unknown));

    // Names are compared by case: "ontokenchange" is unknown. So is a message without any event,
    // and both are quoted in the log.
    EXPECT_EQ(Receive("ontokenchange", "{}"), Texts{});
    PostFromHost("{}");
    EXPECT_TRUE(Log.Contains(unknown + R"({"event":"ontokenchange","data":{}})"));
    EXPECT_TRUE(Log.Contains(unknown + "{}"));
}

TEST_F(HostBridgeTest, NoLogLineHoldsASecret) {
    // Each text takes the secret by another way: a good message, a bad mode, an unknown event, a
    // key in capitals or with an escaped letter, a nested object, JSON inside a string, a text
    // that breaks off and a bare string. Masking by the exact spelling "token" alone would miss
    // some of them.
    for (const char* text : {
             R"({"event":"OnTokenChange","data":{"token":"SECRET","localId":"mika"}})",
             R"({"event":"OnGalleryReady","data":{"mode":7,"streamApiKey":"SECRET"}})",
             R"({"event":"Misspelt","data":[{"Token":"SECRET","t\u006fken":"SECRET"}]})",
             R"({"event":"OnTokenChange","data":{"token":{"value":"SECRET"}}})",
             R"({"event":"OnTokenChange","data":"{\"token\":\"SECRET\"}"})",
             R"({"event":"OnTokenChange","data":{"token":"SECRET)",
             R"("SECRET")",
         })
        PostFromHost(text);
    const std::string outgoing = engine::WriteJson(FlutterTokenData({"SECRET", "mika", std::nullopt}));
    Resolve<IHostBridgeService>().SendDataToFlutter(outgoing);

    // Clears the errors that the bad texts caused; how many there were does not matter here.
    Log.TakeErrors();
    EXPECT_FALSE(Log.Contains("SECRET"));
    EXPECT_TRUE(Log.Contains(R"({"token":"***","localId":"mika"})"));
    // Masking is for the log alone: the host gets the text with its token intact.
    EXPECT_EQ(SentToHost, Texts{outgoing});
}

TEST_F(HostBridgeTest, TheHostReceivesExactTexts) {
    auto& sceneState = Resolve<IGallerySceneStateController>();
    // Writes into the same list as the messages to the host, which makes the order visible: the
    // listeners of the exit run before the host is told of it.
    sceneState.ExitGallery.Add(this, [this] { SentToHost.push_back("caches cleared"); });
    for (const FlutterEnum state : {FlutterEnum::Initial, FlutterEnum::GalleryReady, FlutterEnum::ExitGallery})
        sceneState.ChangeState(state);
    // PlayVibration is a message but not a state of the scene, so it is thrown back and adds
    // nothing to the list.
    EXPECT_THROW(sceneState.ChangeState(FlutterEnum::PlayVibration), engine::NotImplemented);
    Resolve<IHapticService>().GrabObject();
    Resolve<IHostBridgeService>().SendDataToFlutter(engine::WriteJson(FlutterShareData({"/a b.png", "g"})));

    EXPECT_EQ(SentToHost, (Texts{R"({"event":"Initial"})", R"({"event":"GalleryReady","data":null})", "caches cleared",
                                 R"({"event":"ExitGallery"})", R"({"event":"PlayVibration","data":{"level":0}})",
                                 R"({"event":"Share","data":{"path":"/a b.png","galleryId":"g"}})"}));
}

TEST_F(HostBridgeTest, GalleryRequestsAreRelayedUntilTheListenersAreDisposed) {
    auto& sceneState = Resolve<IGallerySceneStateController>();
    auto& game = Resolve<GameController>();
    Texts relayed;
    // Joins the mode and the texts into one string: mode 1 with "u", "g", "1" and "k" gives
    // "EDITug1k". In the second message, null and missing fields count as empty, which leaves
    // "PREVIEW2".
    sceneState.GalleryReadyReceivedEvent.Add(this, [&](GalleryLoadingMode mode, auto... texts) {
        relayed.push_back((engine::EnumName(mode) + ... + texts));
    });

    Receive("OnGalleryReady", R"({"mode":1,"userId":"u","galleryId":"g","wornSneakerId":"1","streamApiKey":"k"})");
    Receive("OnGalleryReady", R"({"mode":0,"galleryId":null,"wornSneakerId":"2"})");
    // Both listeners must go: the third message then adds no relayed entry, and the game keeps the
    // sneaker "2" instead of "3".
    sceneState.Dispose();
    game.Dispose();
    Receive("OnGalleryReady", R"({"mode":0,"wornSneakerId":"3"})");
    EXPECT_EQ(relayed, (Texts{"EDITug1k", "PREVIEW2"}));
    EXPECT_EQ(game.WornSneakerId(), "2");
}

TEST_F(HostBridgeTest, TheHelperCanPlayTheHostAndGoesWithTheService) {
    const auto helper = engine::SceneObject::Find("__HostBridgeHelper");
    helper->RequireComponent<HostBridgeHelper>().GetToken();
    StepSeconds(2.1f);
    // The helper's message takes the same way as one from the host and arrives as a record with an
    // empty token and no address.
    EXPECT_EQ(std::exchange(Posted, {}), Texts{R"({"token":"","localId":"","restApiUrl":null})"});

    Resolve<IHostBridgeService>().Dispose();
    EXPECT_EQ(Receive("OnVelmorasChanged", "{}"), Texts{});
    // The helper's scene object is gone after this step, and the handle to it then tests as false.
    Step();
    EXPECT_FALSE(helper);
}

} // namespace
} // namespace velmora
