/*
 * Drives the room editor with a simulated finger and checks the outcome both on the screen, by
 * picture rectangles and shown buttons, and in the editor's own state. A typical test enters with
 * Edit, moves an object with Hold, MoveTo and Release or taps a slot, and lets the room settle
 * before it looks. Choices from the backpack skip its window: LikeItem builds an item from one in
 * the room and hands it to the controller. A move that ends in an overlap stays pending until
 * another move clears it or DisableEditing reverts it. A SeenObject is a copy taken at one moment,
 * so positions must be read again after a move.
 */
#include "editor/gallery_editor.h"
#include "engine/inject/scene_context.h"
#include "model/backend_backpack_items.h"
#include "model/gallery_backend_repository.h"
#include "pictures/sprite_sequence.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "room/items/gallery_item_base.h"
#include "support/visit_test.h"

namespace velmora {
namespace {

/// Edits `mika`'s room by touch, as a player would.
class GalleryEditorTest : public VisitTest {
protected:
    // Nothing is cached, so each call asks the container that the Gallery scene has at that
    // moment.
    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<T>();
    }
    static IGalleryEditorController& Editor() { return Resolve<IGalleryEditorController>(); }
    static IGalleryCameraController& Camera() { return Resolve<IGalleryCameraController>(); }

    /// Brings the item to the middle of the screen, as far as the room allows.
    void Centre(const std::string& id) {
        // The world positions of the two screen edges give the scale from pixels to world units.
        // With edges at -6 and 6 on a screen 1200 pixels wide, an item at pixel 900 lies 300
        // pixels right of the middle, and the camera goes to 0 + 300 * 12 / 1200 = 3.
        const float left = Camera().ScreenLeftWorldPointX(), right = Camera().ScreenRightWorldPointX();
        const float pixels = static_cast<float>(Phone().CurrentScreen().Width);
        Camera().TeleportToGalleryPoint((left + right) / 2 +
                                        (FindItem(id).Center().X - pixels / 2) * (right - left) / pixels);
        Settle();
    }
    float ViewLeft() { return Camera().ScreenLeftWorldPointX(); }
    /// Picks up what is there, and puts it down at rest. A quick drag would pan the room instead.
    void Carry(const Place& from, const Place& to) {
        Hold(from);
        MoveTo(to);
        StepSeconds(0.25f);
        Release();
        Settle();
    }

    /// A removal that may yet be reverted parks the object out of sight.
    bool IsInView(const std::string& id) {
        // Tells an object that is gone from one that is parked; both count as out of view, but
        // only the second has a rectangle to look at.
        if (!HasItem(id))
            return false;
        // The middle decides, so an object cut by the edge of the screen still counts while its
        // middle is on it.
        const Point centre = FindItem(id).Center();
        const sandbox::Screen& screen = Phone().CurrentScreen();
        return centre.X >= 0 && centre.Y >= 0 && centre.X < screen.Width && centre.Y < screen.Height;
    }

    /// An item of the backpack that looks like one in the room. An empty `url` stands for that item's picture.
    static BackpackItemPtr LikeItem(const std::string& id, const std::string& newId, GalleryItemType type,
                                    std::string url = {}) {
        const GalleryItemList items = Resolve<IGalleryController>().GetAllGalleryItems();
        // The list may hold empty entries, which are passed over.
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->Id() == id; });
        EXPECT_NE(found, items.end()) << id;
        const auto model = found->template As<GalleryItemBase>();
        auto variant = std::make_shared<AvatarItemVariantData>();
        // A given address lets a test choose a picture that cannot be loaded.
        variant->Values.GallerySpriteLink = url.empty() ? model->SpriteSequence()->URL : url;
        auto item = std::make_shared<AvatarItemData>();
        item->Values.Id = newId;
        // Template and category stay those of the model even when another type is asked for, as
        // when a sneaker serves as the pattern for a picture.
        item->Values.TemplateId = model->TemplateId();
        item->Values.CategoryId = model->CategoryId();
        item->Values.Type = type;
        item->Values.Variant = variant;
        // The properties are copied before their type is changed. Sharing the pointer would change
        // the type of the object that stands in the room as well.
        item->Values.GalleryItemProperties = std::make_shared<GalleryItemConfigurationDto>(*model->Properties());
        item->Values.GalleryItemProperties->Type = type;
        return item;
    }
    // Gives null when no object of the room has the id.
    static engine::Ref<IGalleryItem> ItemOfRoom(const std::string& id) {
        for (const engine::Ref<IGalleryItem>& item : Resolve<IGalleryController>().GetAllGalleryItems())
            if (item && item->Id() == id)
                return item;
        return nullptr;
    }
    /// The free place on the sofa's seat, left of the sneaker.
    Point FreePlaceOnTheSofa() { return At(FindItem("mika-sofa-terracotta-1"), {0.4f, 0.45f}); }
    // The state must be idle at once, while the back button is waited for, since it may take some
    // frames to appear.
    void ExpectIdle() {
        EXPECT_EQ(Editor().Mode(), GestureMode::Idle);
        EXPECT_FALSE(Editor().IsEditOrHasCollisions());
        WaitUntilShown("EditorBack");
    }

    static Point Corner(const SeenObject& object) { return {object.Rect.x, object.Rect.y}; }
    // Turns a share of the picture into a screen point, counted from its top left corner. For a
    // picture at (100, 200) of 80 by 40 pixels, the share {0.5, 0.75} gives (140, 230).
    static Point At(const SeenObject& object, Point share) {
        return Corner(object) + Point{object.Rect.width * share.X, object.Rect.height * share.Y};
    }
};

TEST_F(GalleryEditorTest, EveryKindIsPickedByTouchAndStaysUnderTheFinger) {
    struct Case {
        // Names the case in failure messages and in its screenshot.
        const char* Kind;
        const char* Id;
        /// Where the finger takes hold, as a share of the picture; some are partly hidden by what stands in front.
        Point Grip;
        // In screen pixels, with y growing downwards: the sneaker's {0, -200} lifts it.
        Point By;
        /// Niches stay at the foot of the wall.
        bool IsAlongTheWallOnly = false;
    };
    const Case cases[] = {
        {"floor-container", "mika-sofa-terracotta-1", {0.5f, 0.75f}, {60, -30}},
        {"wall-container", "mika-long-ledge-oak-1", {0.1f, 0.5f}, {60, 40}},
        {"frame", "mika-portrait-frame-oak-1", {0.5f, 0.05f}, {60, 40}},
        {"picture", "mika-arches-sunrise-1", {0.5f, 0.5f}, {60, 40}},
        {"wall-decor", "mika-clock-oak-1", {0.5f, 0.5f}, {60, 30}},
        {"floor-decor", "mika-rubber-plant-cream-1", {0.5f, 0.5f}, {60, -30}},
        {"sneaker", "mika-court-chalk-1", {0.5f, 0.5f}, {0, -200}},
        // Clear of every slot, or it would snap in.
        {"decor-item", "mika-succulent-cream-1", {0.5f, 0.5f}, {-250, -60}},
        {"window", "mika-arched-window-steel-1", {0.5f, 0.3f}, {60, 30}},
        {"graffiti", "mika-fresh-tag-surf-1", {0.5f, 0.5f}, {60, 30}},
        {"niche", "mika-alcove-teal-1", {0.97f, 0.5f}, {60, 30}, true},
        {"recess", "mika-arch-recess-terracotta-1", {0.08f, 0.5f}, {60, 30}},
    };
    KeepWholeRoom();
    Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Centre(c.Id);
        // Read after Centre, which moves the view and with it every position on the screen.
        const SeenObject before = FindItem(c.Id);
        const Point grip = At(before, c.Grip);
        Hold(grip);
        MoveTo(grip + c.By);
        StepSeconds(0.3f);
        // The grab's clip may enlarge the picture a little around its pivot.
        const SeenObject during = FindItem(c.Id);
        const Point moved = during.Center() - before.Center();
        // Growth around a pivot off the middle shifts the middle by up to half the change in size.
        // A picture that grows from 100 to 108 pixels is thus allowed 2 + 4 = 6 pixels.
        EXPECT_NEAR(moved.X, c.By.X, 2 + std::abs(during.Rect.width - before.Rect.width) / 2);
        EXPECT_NEAR(moved.Y, c.IsAlongTheWallOnly ? 0 : c.By.Y,
                    2 + std::abs(during.Rect.height - before.Rect.height) / 2);
        // Asked while the finger is still down, so a neighbour picked in place of the wanted
        // object is caught here.
        EXPECT_EQ(Editor().EditableTarget().As<IGalleryItem>()->Id(), c.Id);
        Screenshot(std::string("editor-moving-") + c.Kind);

        // Going back to the grip before letting go leaves the room as it was, so no case can
        // overlap or hide the object of a later one.
        MoveTo(grip);
        StepSeconds(0.3f);
        Release();
        Settle();
        EXPECT_FALSE(Editor().IsEditOrHasCollisions());
        EXPECT_TRUE(IsShown("EditorBack"));
    }
}

TEST_F(GalleryEditorTest, AnOverlapStaysPendingInRedUntilAMoveClearsIt) {
    constexpr const char* kSofa = "mika-sofa-terracotta-1";
    Edit();
    const SeenObject sofa = FindItem(kSofa);
    Hold(sofa);
    // Far enough to the right to land on the sideboard.
    MoveTo(sofa.Center() + Point{420, 0});
    StepSeconds(0.3f);
    Screenshot("editor-overlapping");
    Release();
    Settle();
    // Lifting the finger does not settle an overlap: the move stays pending, and the way out is
    // hidden until it is resolved.
    EXPECT_TRUE(Editor().HasCollisions());
    EXPECT_FALSE(IsShown("EditorBack"));
    Screenshot("editor-collisions-pending");

    // The sofa is picked again, though the sideboard is drawn over it.
    Carry(sofa.Center() + Point{420, 0}, sofa);
    // Moving the sofa back is enough to end the pending state; nothing else has to confirm it.
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_TRUE(IsShown("EditorBack"));
    EXPECT_NEAR(FindItem(kSofa).Center().X, sofa.Center().X, 2);
}

TEST_F(GalleryEditorTest, SwitchingEditingOffRevertsWhatStillOverlaps) {
    constexpr const char* kSofa = "mika-sofa-terracotta-1";
    Edit();
    const SeenObject sofa = FindItem(kSofa);
    // This move ends without an overlap and is therefore complete before the sofa's begins. The
    // revert must leave it alone.
    MoveItem(kClock, {-150, 0});
    // Taken after the move, so this is the place the clock has to keep.
    const SeenObject clock = FindItem(kClock);
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());

    // The HUD offers no way out while something overlaps; a request of the host would lead here.
    Editor().DisableEditing();
    Settle();
    EXPECT_NEAR(FindItem(kSofa).Center().X, sofa.Center().X, 2);
    EXPECT_NEAR(FindItem(kClock).Center().X, clock.Center().X, 2);
}

TEST_F(GalleryEditorTest, TheRoomScrollsWhileTheObjectIsHeldAtAnEdgeOfTheScreen) {
    KeepWholeRoom();
    Edit();
    Centre(kClock);
    const SeenObject clock = FindItem(kClock);
    Hold(clock);
    // Read once the clock is held, so that the scroll is measured from the moment before the
    // finger goes to the edge.
    const float start = ViewLeft();

    const Point nearTheEdge{static_cast<float>(Phone().CurrentScreen().Width) - 20, clock.Center().Y};
    MoveTo(nearTheEdge);
    StepSeconds(1);
    Screenshot("editor-scrolling");
    // The view moved by more than one world unit while the clock stayed under the finger, so the
    // clock travelled through the room along with it.
    EXPECT_GT(ViewLeft(), start + 1);
    EXPECT_NEAR(FindItem(kClock).Center().X, nearTheEdge.X, 3);

    MoveTo(clock.Center());
    // Gives the scrolling time to die down before the resting view is read; the next half second
    // must then leave it unchanged.
    StepSeconds(1);
    const float rested = ViewLeft();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ViewLeft(), rested);
    EXPECT_NEAR(FindItem(kClock).Center().X, clock.Center().X, 3);

    // The same at the left edge, where the view has to go the other way.
    MoveTo({20, clock.Center().Y});
    StepSeconds(0.5f);
    EXPECT_LT(ViewLeft(), rested - 0.5f);
    Release();
}

TEST_F(GalleryEditorTest, ADropOnTheBackpackRemovesTheObjectOrElseLeavesItToARevert) {
    Edit();
    const SeenObject clock = FindItem(kClock);
    Hold(clock);
    MoveTo("BackpackDrop");
    // Keeps the object over the drop area for a while before the finger lifts.
    StepSeconds(0.6f);
    Screenshot("editor-over-the-backpack");
    Release();
    Settle();
    // With no overlap pending the removal is final at once, so the object is gone and not merely
    // parked.
    EXPECT_FALSE(HasItem(kClock));
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_TRUE(IsShown("EditorBack"));

    // From here on an overlap is pending, which changes what a drop on the backpack means.
    const SeenObject sofa = FindItem("mika-sofa-terracotta-1");
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());
    Hold(FindItem(kSneaker));
    MoveTo("BackpackDrop");
    StepSeconds(0.6f);
    Release();
    Settle();
    // Asks for the view and not for the item, since a removal that can still be reverted keeps the
    // object.
    EXPECT_FALSE(IsInView(kSneaker));
    EXPECT_TRUE(Editor().HasCollisions());

    Editor().DisableEditing();
    Settle();
    // The revert brings back the sneaker, removed while the sofa overlapped, but not the clock,
    // whose removal was complete before.
    EXPECT_TRUE(IsInView(kSneaker));
    EXPECT_FALSE(HasItem(kClock));
}

TEST_F(GalleryEditorTest, ATappedSlotTakesOnlyWhatItsMaskAllowsAndIsForgottenWithoutAChoice) {
    Edit();
    // Counts the ends of editing, to show that each placement closes once.
    int ends = 0;
    Editor().EndItemEditingEvent.Add(this, [&] { ++ends; });

    // A picture does not go on a sofa: the player is asked for another place, which a pan does not give.
    Tap(FreePlaceOnTheSofa());
    WaitUntilShown("BackpackClose");
    Editor().PlaceItemFromBackpack(LikeItem(kSneaker, "new-picture", GalleryItemType::Picture));
    Settle();
    // The refused choice is kept and the editor goes on waiting for a tap on a fitting place.
    EXPECT_EQ(Editor().Mode(), GestureMode::Tap);
    const float view = Camera().ScreenLeftWorldPointX();
    Drag({640, 150}, {340, 150});
    Settle();
    // Makes sure that the drag really panned the room; otherwise the check of the mode below would
    // show nothing.
    EXPECT_NE(Camera().ScreenLeftWorldPointX(), view);
    EXPECT_EQ(Editor().Mode(), GestureMode::Tap);
    Editor().SelectPlaceForObjectCanceled();
    // Neither the refusal nor the pan has ended the editing; the cancellation is the first to do
    // so.
    EXPECT_EQ(ends, 1);
    ExpectIdle();
    EXPECT_FALSE(HasItem("new-picture"));
    Camera().TeleportToGalleryPoint(view);
    Settle();

    // Closing the backpack forgets the slot, so the next choice waits for a tap of its own.
    Tap(FreePlaceOnTheSofa());
    Tap("BackpackClose");
    ExpectIdle();
    Editor().PlaceItemFromBackpack(LikeItem(kSneaker, "new-sneaker", GalleryItemType::Sneakers));
    Settle();
    // With no slot remembered the item is not created yet, although the sofa has room for it.
    EXPECT_EQ(Editor().Mode(), GestureMode::Tap);
    EXPECT_FALSE(HasItem("new-sneaker"));
    Tap(FreePlaceOnTheSofa());
    // The object appears some frames after the tap, so the test steps until it is there.
    StepUntil([&] { return HasItem("new-sneaker"); });
    ExpectIdle();
    EXPECT_TRUE(IsInView("new-sneaker"));
    // One end came from the cancellation and one from the finished placement; closing the backpack
    // added none.
    EXPECT_EQ(ends, 2);
}

TEST_F(GalleryEditorTest, ANewPictureTakesThePlaceOfTheOldAndIsDrawnAsALoadedOneIs) {
    constexpr const char* kOld = "mika-arches-sunrise-1";
    KeepWholeRoom();
    Edit();
    Centre(kOld);
    // Layer and order are read before the swap, because the old picture is no longer in the room
    // afterwards.
    const engine::Ref<IGalleryItem> old = ItemOfRoom(kOld);
    const GallerySortingLayer layer = old->SortingLayer();
    const int order = old->SortingOrder();

    // A tap on a place already taken opens the backpack too, and the choice then replaces what is
    // there.
    Tap(FindItem(kOld));
    WaitUntilShown("BackpackClose");
    Editor().PlaceItemFromBackpack(LikeItem(kOld, "new-picture", GalleryItemType::Picture));
    StepUntil([&] { return HasItem("new-picture"); });
    ExpectIdle();
    Screenshot("editor-new-picture");
    EXPECT_TRUE(IsInView("new-picture"));
    EXPECT_FALSE(HasItem(kOld));
    const engine::Ref<IGalleryItem> created = ItemOfRoom("new-picture");
    // A new picture with another layer or order could be drawn behind its frame or over its
    // neighbours.
    EXPECT_EQ(created->SortingLayer(), layer);
    EXPECT_EQ(created->SortingOrder(), order);
}

TEST_F(GalleryEditorTest, AFailedPictureClosesThePlacement) {
    Edit();
    int ends = 0;
    Editor().EndItemEditingEvent.Add(this, [&] { ++ends; });
    // The item is chosen before the place here, so the tap on the sofa starts the creation.
    Editor().PlaceItemFromBackpack(
        LikeItem(kSneaker, "new-sneaker", GalleryItemType::Sneakers, Backend().PictureUrl("missing.png")));
    Settle();
    Tap(FreePlaceOnTheSofa());
    // Waits for the end event, because the object itself never appears when its picture fails.
    StepUntil([&] { return ends > 0; });
    ExpectIdle();
    EXPECT_FALSE(HasItem("new-sneaker"));
    EXPECT_GE(Log.TakeErrors("new-sneaker"), 1);

    // The lock is free again: the sofa can be moved.
    MoveItem("mika-sofa-terracotta-1", {-60, 0});
    // The failed placement accounts for one end and this move for the other, so the failure closed
    // the editing exactly once.
    EXPECT_EQ(ends, 2);
}

TEST_F(GalleryEditorTest, AContainerTakesTheChangesOfItsItemsAlongIntoTheBackpack) {
    // It stands clear of the sofa, which would be picked first.
    constexpr const char* kMoved = "mika-knit-sorbet-1";
    Edit();
    const SeenObject sofa = FindItem("mika-sofa-terracotta-1");
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());
    // Worked out from where the sofa stands now, after its move, so the sneaker goes into the
    // overlapping sofa.
    const Point inTheSofa = FreePlaceOnTheSofa();
    Carry(FindItem(kMoved), inTheSofa);
    ASSERT_TRUE(Editor().HasCollisions());
    // Makes sure that the sneaker really sits in the sofa before the sofa is removed; the 30
    // pixels leave room for it to snap to its place.
    ASSERT_NEAR(FindItem(kMoved).Center().X, inTheSofa.X, 30);

    Hold(sofa.Center() + Point{420, 30});
    MoveTo("BackpackDrop");
    StepSeconds(0.6f);
    Release();
    Settle();
    // The overlap leaves together with the sofa, and so does the pending change of the sneaker it
    // held.
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_FALSE(HasItem(kMoved));
    // Nothing is left to revert, so switching off must not bring the sneaker back without its
    // sofa.
    Editor().DisableEditing();
    Settle();
    EXPECT_FALSE(HasItem(kMoved));
    EXPECT_FALSE(HasItem("mika-sofa-terracotta-1"));
}

TEST_F(GalleryEditorTest, ALoadStartsWithEditingOffAndNothingPending) {
    Edit();
    const SeenObject sofa = FindItem("mika-sofa-terracotta-1");
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());

    // Loads the room again while the overlap is still pending, without switching editing off
    // first.
    Preview();
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_FALSE(Editor().HasCollisions());
    EXPECT_FALSE(Editor().EditableTarget());
    // The sofa is back where it stood, so the overlapping place was not kept by the load.
    EXPECT_NEAR(FindItem("mika-sofa-terracotta-1").Center().X, sofa.Center().X, 2);
    // In a preview a hold must pick nothing up.
    Hold(FindItem(kClock));
    EXPECT_FALSE(Editor().EditableTarget());
    Release();

    Edit();
    // The old coordinates still hold, since the load restored the sofa's place. The same move must
    // overlap again, which shows that editing works after the reload.
    Carry(sofa, sofa.Center() + Point{420, 0});
    EXPECT_TRUE(Editor().HasCollisions());
}

TEST_F(GalleryEditorTest, AVisitThatEndsWithoutTheNextLoadLeavesNothingWaitingForASlot) {
    // The host asks for a gallery that is not there: the visit ends, the room stays under the error window, and no load
    // of another gallery comes to switch editing off.
    Edit();
    ExpectIdle();
    // No slot has been tapped, so the item is left waiting for one; this is the state that the end
    // of the visit has to clear.
    Editor().PlaceItemFromBackpack(LikeItem(kSneaker, "new-sneaker", GalleryItemType::Sneakers));
    Settle();
    ASSERT_TRUE(Editor().IsItemWaitingForSlot());

    Post(sandbox::GalleryRequestMessage({.Mode = VisitMode::Edit, .GalleryId = "gallery-gone"}));
    WaitUntilShown("ErrorBack");
    // Checked while the error window is up, and again after the exit, so the waiting item may not
    // linger or return in between.
    EXPECT_FALSE(Editor().IsItemWaitingForSlot());
    EXPECT_EQ(Editor().Mode(), GestureMode::Idle);
    Tap("ErrorBack");
    WaitForEvent("ExitGallery");
    EXPECT_FALSE(Editor().IsItemWaitingForSlot());
    EXPECT_FALSE(HasItem("new-sneaker"));
    // Takes what the failed visit has logged, without checking how much there was.
    Log.TakeErrors();
}

} // namespace
} // namespace velmora
