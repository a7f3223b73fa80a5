/*
 * Places items in the loaded gallery room and checks where they end up, what they report and which
 * lists hold them. The tests build their items through the fixture's helpers, which hand each one
 * to the room before returning, so the expectations read positions and scales after the room has
 * applied its limits. World bounds are recalculated after a move, before overlaps are asked for.
 * The expected numbers follow from a room 15 units wide and a slot spanning (2, 1.5) to (4, 2.5).
 */
#include "model/gallery_utility.h"
#include "room/gallery_item_info_controller.h"
#include "room/placement.h"
#include "room/room_fixture.h"

namespace velmora::test {
namespace {

using engine::Vector2;
using enum GalleryItemType;
using RoomItemsTest = RoomFixture;

// The box reaches half a unit to each side of its centre, so an item held against the wall at 15
// has its centre at 14.5.
constexpr const char* UnitBox = R"({"placementType": 4, "bounds": [{"size": {"x": 1, "y": 1}}]})";

TEST_F(RoomItemsTest, AShelfStandsSneakersInsideItsEndsAndMarksThoseThatTouch) {
    const auto shelf = PlaceSlot(GalleryItemSlotType::Multiple, Sneakers);
    // At 0.6 wide, a centre can run from 2.3 to 3.7, so 3.9 and 2.1 are pulled in. The third spans
    // 3.0 to 3.6, which overlaps the right one (3.4 to 4.0) and misses the left one (2.0 to 2.6).
    const auto right = PlaceSneaker("right", 3.9f), left = PlaceSneaker("left", 2.1f), third = PlaceSneaker("3", 3.3f);
    EXPECT_THAT(Vector2(right->Position()), IsNear(3.7f, 1.75f));
    EXPECT_THAT(Vector2(left->Position()), IsNear(2.3f, 1.75f));
    EXPECT_THAT(right->Properties()->Pivot->ToVector2(), IsNear(0, -0.25f));
    EXPECT_THAT(SlotDto(*shelf).Center->ToVector2(), IsNear(3, 2));

    const auto box = shelf->Container();
    box->RecalculateWorldBounds();
    // The top at 2 comes from the sneakers, 1.75 + 0.25; the container's own board ends at 1.45.
    EXPECT_THAT(Vector2(box->OuterBound().Max()), IsNear(4, 2));
    EXPECT_TRUE(shelf->CanItemPlace(right));
    // 2.8 lies in the gap between the left sneaker's edge at 2.6 and the third's at 3.0.
    EXPECT_FALSE(shelf->ExistItemToReplace({2.8f, 1.7f, 0}));
    EditableTargetList pool;
    EXPECT_FALSE(shelf->ValidateObjectPlacementNonAlloc(left, pool, nullptr));
    // Naming the right sneaker as the last argument leaves it out of the check, and it is the only
    // one the third touches.
    EXPECT_FALSE(shelf->ValidateObjectPlacementNonAlloc(third, pool, right));
    // The second pass reuses the filled pool, which must still hold the right sneaker just once.
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(shelf->ValidateObjectPlacementNonAlloc(third, pool, nullptr));
    EXPECT_EQ(pool, EditableTargetList{right});
    EXPECT_TRUE(box->WorldBounds()[1]->HasIntersections);
    EXPECT_FALSE(box->WorldBounds()[2]->HasIntersections);

    left->Destroy();
    Step();
    EXPECT_EQ(shelf->Items().size(), 2u);
}

TEST_F(RoomItemsTest, APictureFillsItsFrameAndLiesJustUnderIt) {
    const auto frame = PlaceSlot(GalleryItemSlotType::Picture, Picture);
    const auto picture =
        Place(Picture, UnitBox, R"({"parentId": "box", "nft": true, "position": {"x": 3, "y": 2}})", {400, 200})
            .As<IGalleryItemForSlot>();
    const auto isShown = [&](const char* name) { return frame->Transform().FindChild(name)->Owner().IsActiveSelf(); };
    EXPECT_THAT(Vector2(picture->SpriteRenderer()->Bounds().Min()), IsNear(2, 1.5f));
    EXPECT_THAT(Vector2(picture->SpriteRenderer()->Bounds().Max()), IsNear(4, 2.5f));
    EXPECT_TRUE(isShown("NftLabel") && !isShown("Placeholder"));
    EXPECT_EQ(frame->Container()->SetupSortingOrder(100), 105);
    // While the picture hangs in the frame its order follows the container's, so the 200 has no
    // effect.
    picture->SetupSortingOrder(200);
    EXPECT_EQ(picture->SpriteRenderer()->SortingOrder(), 102);
    // The picture keeps its 2:1 shape, so the height of 0.5 decides and the width becomes 1, not
    // 2.
    picture->Resize({2, 0.5f, 0});
    EXPECT_THAT(picture->SpriteRenderer()->Size(), IsNear(1, 0.5f));

    frame->RemoveItem(picture);
    EXPECT_TRUE(!isShown("NftLabel") && isShown("Placeholder"));
    EXPECT_TRUE(picture->Bounds().empty());
    EXPECT_THAT(Vector2(picture->ColliderBound().Center), IsNear(3, 2));
    EXPECT_TRUE(frame->CanItemPlace(picture));
    EXPECT_FALSE(Room().FloorSlot()->CanItemPlace(picture));
}

TEST_F(RoomItemsTest, NichesAndGraffitiKeepTheirLimitsAndComeBackIntoTheirOwnLists) {
    // A scale of 20 would make the unit box wider than the room, so the width stops at 15.
    const auto niche = Place(Niche, UnitBox, R"({"scale": 20, "position": {"x": 7, "y": 3}})", {240, 1080});
    EXPECT_THAT(Vector2(niche->ColliderBound().Size()), IsNear(15, 5.1f));
    // The smallest width is 1, hence 7 - 0.5 = 6.5, and the foot is on the floor although the
    // record says y 3.
    niche->ApplyScale(-100);
    EXPECT_THAT(Vector2(niche->SpriteRenderer()->Bounds().Min()), IsNear(6.5f, 0));
    EXPECT_EQ(niche->SetupSortingOrder(50), 54);

    const auto graffiti = Place(Graffiti, "{}", R"({"scale": 0})", {100, 300});
    EXPECT_FLOAT_EQ(graffiti->Scale().x, 0.75f);
    graffiti->MultipliedScale(100);
    graffiti->Rotate(90);
    EXPECT_FLOAT_EQ(graffiti->Scale().x, 10);
    // A positive angle turns clockwise: -90 reads back as 270.
    EXPECT_NEAR(engine::ToEulerDegrees(graffiti->Rotation()).z, 270, 0.01f);

    for (const auto& item : {niche, graffiti})
        item->GalleryLayer()->RemoveGalleryObject(item);
    EXPECT_FALSE(Room().HasAnyObjects());
    for (const auto& item : {niche, graffiti})
        item->GalleryLayer()->AddGalleryObject(item);
    // The niche is added back first but listed last, so the order does not follow the order of
    // adding.
    EXPECT_EQ(Controller().GetAllGalleryItems(), (GalleryItemList{graffiti, niche}));
    EXPECT_TRUE(Room().Objects().empty());
    EXPECT_EQ(niche->Scale().x, 1);
}

TEST_F(RoomItemsTest, FaultyRecordsAreRefusedAndOneWithoutBoundsGetsAZeroBox) {
    EXPECT_THROW(Place(Sneakers, "{}", "{}"), std::invalid_argument);
    EXPECT_THROW(Place(ContainerShelves, R"({"slots": [{"type": 1}, {"type": 5}]})", "{}"), std::out_of_range);
    const auto decor = Place(Decor, "{}", "{}");
    EXPECT_THAT(Vector2(decor->ColliderBound().Size()), IsNear(0, 0));
    EXPECT_THROW(decor->Rotate(1), engine::NotImplemented);
}

TEST_F(RoomItemsTest, ObjectsAreHeldInTheRoomAndTouchingCountsAsOverlapping) {
    using namespace GalleryUtility;
    const auto a = Place(Decor, UnitBox, R"({"position": {"x": 14.75}})");
    EXPECT_THAT(Vector2(ValidatePositionInRoom(*a)), IsNear(14.5f, 0.5f));
    a->Properties()->PlacementType = PlacementType::Floor;
    EXPECT_THAT(Vector2(ValidatePositionInRoom(*a)), IsNear(14.5f, 0));
    a->RecalculateWorldBounds();
    EXPECT_TRUE(CheckAndSetupIntersectionsWithRoom(*a));

    a->SetPosition({0.5f, 4, 0}, true);
    a->RecalculateWorldBounds();
    // The box spans 0 to 1 and touches the left wall, which is no intersection, unlike two objects
    // that touch.
    EXPECT_FALSE(CheckAndSetupIntersectionsWithRoom(*a));
    // The step down is taken, 4 - 1 = 3, while x stays at 0.5, the least that a half width of 0.5
    // allows.
    EXPECT_THAT(Vector2(ValidateMovingInRoom(*a, {0.3f, -1, 0}, {-1, 4, 0})), IsNear(0.5f, 3));

    const auto b = Place(Decor, UnitBox, R"({"position": {"x": 1.5, "y": 4}})");
    b->RecalculateWorldBounds();
    // The boxes span 0 to 1 and 1 to 2, so they share just the edge at x 1.
    EXPECT_TRUE(CheckAndSetupIntersections(*a, *b));
    EXPECT_TRUE(a->WorldBounds()[0]->HasIntersections && b->WorldBounds()[0]->HasIntersections);
}

TEST_F(RoomItemsTest, OnlyATapOnASneakerIsReported) {
    std::vector<std::string> clicked;
    Resolve<IGalleryItemInfoController>().ItemClickedEvent.Add(this, [&](std::string id) { clicked.push_back(id); });
    PlaceSlot(GalleryItemSlotType::Multiple, Sneakers | DecorItem);
    const auto sneaker = PlaceSneaker("s1", 3.6f);
    const auto toy = Place(DecorItem, UnitBox, R"({"parentId": "box", "position": {"x": 2.5, "y": 1.5}})");
    // The toy is tapped first, so a wrong report of it would stand ahead of "s1" in the list.
    Tap(Camera().WorldPointToScreen(toy->Position()));
    Tap(Camera().WorldPointToScreen(sneaker->Position()));
    EXPECT_THAT(clicked, testing::ElementsAre("s1"));
}

} // namespace
} // namespace velmora::test
