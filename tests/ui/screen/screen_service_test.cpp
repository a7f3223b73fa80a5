/*
 * Drives the screen service by changing the host's screen and the device orientation, which are
 * separate inputs that may disagree. The service notices changes as frames run, so tests step
 * after each change and then compare the events, the sizes or the requests made to the host. The
 * first frames run before handlers are added, which keeps the start-up out of the logs.
 */
#include "engine/async/frame_loop.h"
#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "support/ui_layout_test.h"

namespace velmora {
namespace {

using ScreenServiceTest = UILayoutTest;

const engine::Screen Portrait{720, 1280, 1, {0, 0, 720, 1280}, engine::ScreenOrientation::Portrait};

TEST_F(ScreenServiceTest, ATurnIsAnnouncedTwiceEvenInAFrameWithoutAFixedTick) {
    IScreenService& screen = Container->Resolve<IScreenService>();
    Step(3);
    std::string events;
    screen.DeviceOrientationChangeEvent.Add(this, [&] { events += "device "; });
    screen.ScreenOrientationChangeEvent.Add(this, [&] { events += "changing "; });
    screen.ScreenOrientationChangedEvent.Add(this, [&] { events += "changed "; });
    const engine::Task<> turned = screen.WaitLandscape({});

    // Lying face up says nothing about portrait or landscape, so no event may follow.
    engine::Global<engine::Input>().SetDeviceOrientation(engine::DeviceOrientation::FaceUp);
    Step(3);
    EXPECT_EQ(events, "");

    engine::Global<engine::Input>().SetDeviceOrientation(engine::DeviceOrientation::Portrait);
    engine::SetScreen(Portrait);
    // A frame of zero length brings no fixed tick, and still all three events have to come within
    // it, in this order.
    engine::RunFrame(0);
    EXPECT_EQ(events, "device changing changed ");
    // Further frames at the same orientation must not repeat the announcement.
    Step(5);
    EXPECT_EQ(events, "device changing changed ");
    EXPECT_TRUE(screen.IsPortraitOrientation() && screen.IsDevicePortraitOrientation() && turned.IsFinished());
    EXPECT_FALSE(screen.IsDeviceOrientationDiffersScreenOrientation());
}

TEST_F(ScreenServiceTest, ANarrowerScreenIsAnnouncedOnceHoweverOftenTheLayoutFollows) {
    IScreenService& screen = Container->Resolve<IScreenService>();
    Step(3);
    std::string events;
    screen.ScreenOrientationChangeEvent.Add(this, [&](auto turn) { events += fmt::format("changing:{} ", int(turn)); });
    screen.ScreenOrientationChangedEvent.Add(this, [&](auto turn) { events += fmt::format("changed:{} ", int(turn)); });

    // 1000 by 720 is still wider than high: the change of size alone is announced, without a turn.
    engine::SetScreen({1000, 720, 1, {0, 0, 1000, 720}});
    Step(3);
    // The layout reports again, but the size is the same as before, so the service stays silent.
    Layout->ScreenOrientationChangedEvent.Raise();
    EXPECT_EQ(events, "changing:3 changed:3 ");
    EXPECT_EQ(screen.Width(), 1000);
    EXPECT_FLOAT_EQ(screen.AspectRatio(), 1000.0f / 720);
}

TEST_F(ScreenServiceTest, TurningTheScreenIsOnlyAskedForAndNotForADeviceThatLiesFlat) {
    engine::SetScreen(Portrait);
    IScreenService& screen = Container->Resolve<IScreenService>();
    std::vector<engine::ScreenOrientation> asked;
    // The request is recorded and not carried out, so the screen stays upright for the whole test.
    engine::Host().RequestOrientation = [&](engine::ScreenOrientation turn) { asked.push_back(turn); };

    // The screen is already in portrait, so there is nothing to ask for. The device lying face
    // down gives no direction to follow either.
    Await(screen.ChangeScreenOrientation(engine::ScreenOrientation::Portrait, {}));
    engine::Global<engine::Input>().SetDeviceOrientation(engine::DeviceOrientation::FaceDown);
    Step();
    Await(screen.ChangeScreenOrientationByDevice({}));
    EXPECT_THAT(asked, testing::IsEmpty());

    engine::Global<engine::Input>().SetDeviceOrientation(engine::DeviceOrientation::LandscapeRight);
    Step();
    Await(screen.ChangeScreenOrientationByDevice({}));
    EXPECT_THAT(asked, testing::ElementsAre(engine::ScreenOrientation::LandscapeRight));
    // Asking has not turned anything: the screen is still in portrait while the device is in
    // landscape, and so they differ.
    EXPECT_TRUE(screen.IsPortraitOrientation() && screen.IsDeviceOrientationDiffersScreenOrientation());
}

TEST_F(ScreenServiceTest, TheScreensEdgesAreGivenAsAnchorsOfTheSafeArea) {
    // The safe area spans 100 to 1100 across and 10 to 510 upwards. The margins as fractions of
    // its size are -100 / 1000 = -0.1 on the left, 50 / 1000 = 0.05 on the right, -10 / 500 =
    // -0.02 at the bottom and 50 / 500 = 0.1 at the top. Left and bottom are negative because they
    // lie before the area's origin.
    engine::SetScreen({1150, 560, 1, {100, 10, 1000, 500}});
    const IScreenService& screen = Container->Resolve<IScreenService>();
    EXPECT_FLOAT_EQ(screen.LeftSafeAreaAnchorWidth(), -0.1f);
    EXPECT_FLOAT_EQ(screen.RightSafeAreaAnchorWidth(), 0.05f);
    EXPECT_FLOAT_EQ(screen.BottomSafeAreaAnchorHeight(), -0.02f);
    EXPECT_FLOAT_EQ(screen.TopSafeAreaAnchorHeight(), 0.1f);
}

} // namespace
} // namespace velmora
