/*
 * Exercises the module through its C interface. The first fixture calls the functions directly,
 * with its own config, screen and callbacks, and checks status codes, error texts and which calls
 * are allowed from where. The second goes through the shared module harness and checks what a host
 * notices: the picture after a lost surface, rectangles and touches in its own coordinates, the
 * keyboard and pauses.
 */
#include "engine/base/platform.h"
#include "engine/input/input.h"
#include "engine/input/two_finger_gestures.h"
#include "support/module_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The bare interface, with callbacks of the test's own.
class CInterfaceTest : public testing::Test, public engine::Object {
protected:
    // The status is ignored, because a test may have destroyed its module already. The body runs
    // before the members go, so the GL context and the folder outlast the module.
    ~CInterfaceTest() override { velmora_destroy(Gallery); }

    velmora_status Create() { return velmora_create(&Config, &Screen, &Gallery); }

    sandbox::HeadlessGl Gl{64, 32};
    TemporaryFolder Folder;
    // Several levels that do not exist yet, so creation has to make them all. It is a member
    // declared before `Config`, which keeps only a pointer to its characters.
    std::string DataFolder = Folder.Path() / "not/yet/made";
    // A test can replace this after creation, because the callback in `Config` captures nothing
    // and finds it through `user`.
    std::function<void()> OnMessage = [] {};
    velmora_config Config{
        .size = sizeof Config,
        .data_folder = DataFolder.c_str(),
        .user = this,
        .on_message = [](void* user, const char*) { static_cast<CInterfaceTest*>(user)->OnMessage(); },
        .on_log = [](void*, velmora_log_level, const char*) {},
    };
    velmora_screen Screen{.size = sizeof Screen, .width = 64, .height = 32};
    velmora_gallery* Gallery = nullptr;
};

TEST_F(CInterfaceTest, OnlyOneModuleExistsAtATime) {
    ASSERT_EQ(Create(), VELMORA_OK) << velmora_last_error();
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder));
    // Starts out non-null, so that the null check below proves that a refused creation clears the
    // caller's pointer.
    velmora_gallery* second = Gallery;
    EXPECT_EQ(velmora_create(&Config, &Screen, &second), VELMORA_INVALID_STATE);
    EXPECT_THAT(velmora_last_error(), HasSubstr("exists already"));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(velmora_frame(Gallery, 0.01, nullptr), VELMORA_OK);

    EXPECT_EQ(velmora_destroy(Gallery), VELMORA_OK);
    // The handle is stale here, not null, and is still answered with a status.
    EXPECT_EQ(velmora_post_message(Gallery, "{}"), VELMORA_INVALID_STATE);
    EXPECT_EQ(velmora_destroy(Gallery), VELMORA_INVALID_STATE);
    EXPECT_EQ(Create(), VELMORA_OK);
}

TEST_F(CInterfaceTest, RefusesBadArgumentsAndGoesOn) {
    Screen.width = 0;
    EXPECT_EQ(Create(), VELMORA_INVALID_ARGUMENT);
    Screen.width = 64;
    // `/dev/null` is no folder, so nothing can be made beneath it: the argument is well formed and
    // the creation fails while it runs.
    Config.data_folder = "/dev/null/data";
    EXPECT_EQ(Create(), VELMORA_FAILED);
    Config.data_folder = DataFolder.c_str();
    ASSERT_EQ(Create(), VELMORA_OK) << velmora_last_error();

    // `size` stays 0 here, as it does in `stats`, so both structs are refused although the width
    // and height are valid.
    const velmora_screen unsized{.width = 64, .height = 32};
    velmora_stats stats{};
    EXPECT_THAT((std::vector{velmora_frame(nullptr, 0, nullptr), velmora_frame(Gallery, -1, nullptr),
                             velmora_advance(Gallery, NAN), velmora_post_message(Gallery, nullptr),
                             velmora_resize(Gallery, &unsized), velmora_touch(Gallery, 0, 9, 0, 0),
                             velmora_touch(Gallery, 0, VELMORA_TOUCH_DOWN, INFINITY, 0), velmora_press_key(Gallery, 99),
                             velmora_type_text(Gallery, nullptr), velmora_read_stats(Gallery, &stats)}),
                testing::Each(VELMORA_INVALID_ARGUMENT));
    // A frame that works shows that the refused calls have left the module usable.
    EXPECT_EQ(velmora_frame(Gallery, 0.01, nullptr), VELMORA_OK);
}

TEST_F(CInterfaceTest, CallbacksAndOtherThreadsMayOnlyPostAndThatArrivesInTheNextFrame) {
    ASSERT_EQ(Create(), VELMORA_OK);
    std::vector<std::string> received;
    engine::HostEvents().MessageEvent.Add(this, [&](const std::string& text) {
        received.push_back(text);
        // Answering from within the handler makes the module call `OnMessage` during a frame,
        // which is how `tryEverything` later runs as a callback.
        if (text == "from a thread")
            engine::Host().SendToHost("{}");
    });
    const auto tryEverything = [&](const char* text) {
        EXPECT_EQ(velmora_post_message(Gallery, text), VELMORA_OK);
        EXPECT_EQ(velmora_frame(Gallery, 0.01, nullptr), VELMORA_INVALID_STATE);
        EXPECT_EQ(velmora_destroy(Gallery), VELMORA_INVALID_STATE);
    };
    velmora_advance(Gallery, 0.01);
    std::thread(tryEverything, "from a thread").join();
    // The thread has been joined, so its post has surely been made, and yet nothing arrives before
    // the next advance.
    EXPECT_THAT(received, IsEmpty());

    OnMessage = [&] { tryEverything("from a callback"); };
    velmora_advance(Gallery, 0.01);
    // This advance delivers the thread's text. The callback it sets off posts another one, which
    // waits for the advance after it.
    EXPECT_THAT(received, ElementsAre("from a thread"));
    velmora_advance(Gallery, 0.01);
    EXPECT_THAT(received, testing::Contains("from a callback"));

    // Sending while the module quits runs `tryEverything` inside the destroy itself: a post is
    // still accepted there, a nested frame or destroy is not.
    engine::HostEvents().QuitEvent.Add(this, [] { engine::Host().SendToHost("{}"); });
    EXPECT_EQ(velmora_destroy(Gallery), VELMORA_OK);
}

using EmbeddingTest = ModuleTest;

TEST_F(EmbeddingTest, ShowsTheSamePictureAfterALostSurfaceAndInANewModule) {
    StartWithScene("Embedding");
    EXPECT_EQ(PixelAt("Panel"), (Rgba{255, 0, 0, 255}));
    // The second point lies outside the badge, so a difference shows that the badge is drawn at
    // all.
    EXPECT_NE(PixelAt("Badge"), PixelAt({1000, 600}));
    const auto picture = Pixels();
    const velmora_stats stats = Stats();

    LoseSurface();
    // The loss alone must bring exactly one new picture: the first frame reports one, the second
    // does not.
    EXPECT_TRUE(Phone().Gallery().Frame(0.01));
    EXPECT_FALSE(Phone().Gallery().Frame(0.01));
    // Compared inside `EXPECT_TRUE`, so that a failure does not print every pixel.
    EXPECT_TRUE(Pixels() == picture);

    StartWithScene("Embedding");
    EXPECT_TRUE(Pixels() == picture);
    // Equal counts show that the second module neither inherits objects or textures nor lacks
    // some.
    EXPECT_EQ(Stats().objects, stats.objects);
    EXPECT_EQ(Stats().textures, stats.textures);
}

TEST_F(EmbeddingTest, TheHostCountsFromTheTopAndTheEngineFromTheBottom) {
    StartWithScene("Embedding");
    const auto rectOf = [&](const char* name) {
        const velmora_rect rect = Find(name).Rect;
        return std::vector{rect.x, rect.y, rect.width, rect.height};
    };
    EXPECT_THAT(rectOf("Screen/Panel"), testing::Pointwise(testing::FloatNear(0.01), {20, 10, 200, 100}));
    EXPECT_THAT(rectOf("Room/Badge"), testing::Pointwise(testing::FloatNear(0.01), {740, 210, 200, 100}));
    EXPECT_THAT(FindAll("Hidden"), IsEmpty());

    std::vector<engine::Touch> touches;
    engine::Global<engine::Input>().TouchEvent.Add(this, [&](engine::Touch touch) { touches.push_back(touch); });
    Press("Panel");
    Resize({720, 1280, {0, 100, 720, 1150}});
    ASSERT_EQ(touches.size(), 2u);
    // The panel's middle is 10 + 100 / 2 = 60 below the top for the host, which is 720 - 60 = 660
    // above the bottom for the engine.
    EXPECT_EQ(touches[0].Position, engine::Vector2(120, 660));
    // The finger is still down when the size changes, so the resize itself has to cancel the
    // touch.
    EXPECT_EQ(touches[1].Phase, engine::TouchPhase::Cancelled);
    // The host's area starts 100 below the top and is 1150 high, which leaves 1280 - 100 - 1150 =
    // 30 at the bottom.
    EXPECT_EQ(engine::CurrentScreen().SafeArea, (engine::Rect{0, 30, 720, 1150}));
    EXPECT_EQ(engine::CurrentScreen().Orientation, engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Global<engine::Input>().DeviceOrientation(), engine::DeviceOrientation::Portrait);
}

TEST_F(EmbeddingTest, TextAndKeysReachAnInputFieldThatAsksForTheKeyboard) {
    StartWithScene("Showcase", kNotched);
    Tap("Search");
    EXPECT_TRUE(IsKeyboardShown());
    Type("Aéro!");
    // Takes off just the "!"; the "é" is more than one byte in UTF-8 and has to come through
    // whole.
    PressKey(VELMORA_KEY_BACKSPACE);
    Settle();
    EXPECT_EQ(FindText("Aéro").Text, "Aéro");
    Drag({300, 500}, {100, 500});
    EXPECT_FALSE(IsKeyboardShown());
}

TEST_F(EmbeddingTest, PausingIsAnnouncedOnceAndEndsAGesture) {
    StartWithScene("Embedding");
    std::vector<bool> pauses;
    engine::HostEvents().PauseEvent.Add(this, [&](bool paused) { pauses.push_back(paused); });
    engine::RotateGestureRecognizer rotate;
    rotate.SetPriority(1000);
    engine::Global<engine::Input>().Gestures().Add(rotate);
    // The function runs while both fingers are down, so the `Ended` below comes from the pause and
    // not from lifting them.
    Pinch({640, 400}, 1, 40, [&] {
        EXPECT_NEAR(rotate.RotationDegreesDelta(), 2, 0.01);
        SetPaused(true);
        SetPaused(true);
        SetPaused(false);
        Step();
        EXPECT_EQ(rotate.State(), engine::GestureRecognizerState::Ended);
    });
    // Three calls give two entries, because the repeated `true` changes nothing.
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

} // namespace
} // namespace velmora
