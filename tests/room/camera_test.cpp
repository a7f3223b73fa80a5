/*
 * Drives the room's camera by touch, by velocity and by purchase, and checks where it comes to
 * rest. Positions run from 0 at the left bound to the room's size at the right. Beyond a bound the
 * camera follows at half the pull and springs back on release. The exception is a full pull at the
 * right end, which holds it half a unit outside until it is moved away.
 */
#include "room/room_fixture.h"

namespace velmora::test {
namespace {

class RoomCameraTest : public RoomFixture {
protected:
    IGalleryCameraActor& Actor() const { return Resolve<IGalleryCameraActor>(); }
    // Zero on the right bound and positive beyond it.
    float PastRightBound() const { return Camera().CameraPositionX() - Camera().RoomSize(); }
};

TEST_F(RoomCameraTest, FollowsTheFingerAndGlidesOnAfterAFling) {
    // Widens the room so that neither the drag nor the glide runs into a bound.
    Controller().AddSpace(30, false);
    Pan(1000, 360);
    const float dragged = Camera().CameraPositionX();
    EXPECT_NEAR(dragged, Camera().ScreenSize() / 2, 0.3f);
    StepSeconds(1);
    // A drag without a fling leaves no speed behind, so the position is exactly the same a second
    // later.
    EXPECT_EQ(Camera().CameraPositionX(), dragged);

    Pan(1000, 360, true);
    const float released = Camera().CameraPositionX();
    Step();
    // It leaves the finger at about the finger's speed.
    EXPECT_NEAR(Camera().CameraPositionX() - released, Camera().ScreenSize() / 2 / 20, 0.06f);
    StepSeconds(1.5f);
    EXPECT_GT(Camera().CameraPositionX(), released + 2);
    // The first drawing takes up the last movement. After it a resting camera must give no reason
    // to draw again.
    Draw();
    Step();
    EXPECT_FALSE(Draw());
}

TEST_F(RoomCameraTest, SpringsBackFromBothEndsUnlessPulledAllTheWayToTheRight) {
    Actor().Drag(-0.25f, false);
    // Outside the room the pull counts half: 0.25 gives 0.125.
    EXPECT_NEAR(Camera().CameraPositionX(), -0.125f, 1e-4f);
    Actor().EndDrag(0);
    StepSeconds(1);
    EXPECT_EQ(Camera().CameraPositionX(), 0);

    int arrivals = 0;
    Camera().EndRoomEvent.Add(this, [&] { ++arrivals; });
    // This goes 0.4 beyond the bound, which is not far enough to stay there or to raise the event;
    // the count further down includes it.
    Actor().Drag(Camera().RoomSize() + 0.4f, false);
    Actor().EndDrag(0);
    StepSeconds(1);
    EXPECT_EQ(PastRightBound(), 0);

    Pan(1000, 500);
    StepSeconds(1);
    EXPECT_NEAR(PastRightBound(), 0.5f, 1e-4f);
    EXPECT_TRUE(Actor().IsAtEndOfDrag());
    EXPECT_EQ(arrivals, 1);
    Camera().TeleportToGalleryPoint(0);
    EXPECT_FALSE(Actor().IsAtEndOfDrag());
}

TEST_F(RoomCameraTest, AFastGlideIntoABoundShakesAndEndsOnIt) {
    int shakes = 0;
    Actor().CameraShakeEvent.Add(this, [&] { ++shakes; });
    // Fast enough to hit the bound. It shakes once and, unlike a full pull by hand, does not stay
    // outside.
    Camera().SetVelocity(30);
    StepSeconds(1);
    EXPECT_EQ(shakes, 1);
    EXPECT_NEAR(PastRightBound(), 0, 1e-4f);
}

TEST_F(RoomCameraTest, DrivesToTheEndOfABoughtSpaceAndReturnsToTheAvatarWhenThePhoneIsTurned) {
    Controller().AddSpace(5.1f, true);
    EXPECT_EQ(Controller().WorldWidth(), 20);
    // The purchase handler is not part of the camera's interface, hence the cast, which throws if
    // another class is in use.
    Await(dynamic_cast<GalleryCameraController&>(Camera()).OnPurchaseSuccess());
    EXPECT_TRUE(Actor().IsAtEndOfDrag());
    Screenshot("room_add_space");
    // A thing held at the screen's edge glides the room back from there.
    const float atEnd = Actor().Position();
    // The speed is set anew before every step, as a held thing would do it. It has to overcome the
    // hold at the end of the room.
    for (int frame = 0; frame < 5; ++frame) {
        Actor().SetVelocity(-3);
        Step(1);
    }
    EXPECT_LT(Actor().Position(), atEnd - 0.1f);

    Controller().SetAvatarPosition(9);
    SetScreenSize(720, 1280);
    Step(3);
    EXPECT_EQ(Actor().Fov(), 6);
    // The camera was near the right end before the turn and now stands where the avatar is.
    EXPECT_EQ(Actor().Position(), 9);
}

} // namespace
} // namespace velmora::test
