#include "editor/gallery_editor.h"
#include "engine/inject/scene_context.h"
#include "room/gallery_controller.h"
#include "support/visit_test.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// Noor's salon, which holds one object of every kind, edited by a finger.
class EditingByTouchTest : public VisitTest {
protected:
    struct Move {
        std::string Id;
        /// Where the finger takes hold, from the middle of the object; some of it is covered by what it holds.
        Point Grip;
        Point By;
        /// How far the object has moved once the finger has lifted, when it is not put into `Into`.
        Point Settles;
        /// The container whose picture then holds the object's middle.
        std::string Into;
        /// A picture has no bounds of its own, so nothing frames it.
        bool IsFramed = true;
    };

    void SetUp() override { Edit("noor"); }

    /// Counter-clockwise on the screen, in degrees.
    static float TurnOf(const IEditableTarget& target) {
        const engine::Quaternion turn = target.Rotation();
        return glm::degrees(2 * std::atan2(turn.z, turn.w));
    }
    static IGalleryController& Room() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<IGalleryController>();
    }

    /// The frames that are shown, by their rectangles.
    std::vector<velmora_rect> Frames() {
        std::vector<velmora_rect> frames;
        for (const SeenObject& object : Objects())
            if (object.Name == "EditorFrame")
                frames.push_back(object.Rect);
        return frames;
    }
    /// Whether a frame lies around the object's picture, give or take the margin that frames are drawn with.
    bool IsFramed(const std::string& id) {
        const velmora_rect item = FindItem(id).Rect;
        return std::ranges::any_of(Frames(), [&](const velmora_rect& frame) {
            return frame.x <= item.x + 2 && frame.y <= item.y + 2 && frame.x + frame.width >= item.x + item.width - 2 &&
                   frame.y + frame.height >= item.y + item.height - 2;
        });
    }
    /// The colour of a frame's stroke, just inside its left edge.
    Rgba FrameColourAt(const velmora_rect& frame) { return PixelAt(Point{frame.x + 6, frame.y + frame.height / 2}); }
    void Perform(const Move& move) {
        const Point home = Middle(move.Id);
        const Point from = FindItem(move.Id).Center() + move.Grip;
        Hold(from);
        MoveTo(from + move.By);
        StepSeconds(0.3f);
        Screenshot("editing-" + (move.Id.empty() ? "avatar" : move.Id));
        EXPECT_EQ(IsFramed(move.Id), move.IsFramed) << move.Id;
        Release();
        Settle();
        const Point now = Middle(move.Id);
        if (move.Into.empty()) {
            EXPECT_NEAR(now.X - home.X, move.Settles.X, 3) << move.Id;
            EXPECT_NEAR(now.Y - home.Y, move.Settles.Y, 3) << move.Id;
        } else {
            const velmora_rect into = FindItem(move.Into).Rect;
            const Point middle = FindItem(move.Id).Center();
            EXPECT_TRUE(middle.X > into.x && middle.X < into.x + into.width && middle.Y > into.y &&
                        middle.Y < into.y + into.height)
                << move.Id << " is not in " << move.Into;
        }
    }
    /// Where the object's middle is in the room, in pixels: the camera may have moved.
    Point Middle(const std::string& id) { return FindItem(id).Center() - FindItem("noor-speaker-walnut-1").Center(); }
};

TEST_F(EditingByTouchTest, EveryKindOfObjectIsPickedAndMovedToAFreePlace) {
    const std::vector<Move> moves{
        {"noor-court-lagoon-1", {}, {646, 236}, {}, "noor-sofa-teal-1"},
        {"noor-books-dusk-1", {}, {0, -90}, {0, -100}},
        {"noor-light-box-oak-1", {-60, -40}, {0, -40}, {0, -40}},
        {"noor-bench-oak-1", {100, 0}, {-40, 0}, {-40, 0}},
        {"noor-alcove-midnight-1", {196, -95}, {60, 0}, {60, 0}},
        {"noor-lightning-tag-dusk-1", {}, {-30, 40}, {-30, 40}},
        {"noor-loft-window-white-1", {0, 100}, {20, 0}, {20, 0}},
        {"noor-sofa-teal-1", {0, 50}, {-30, 0}, {-30, 0}},
        {"noor-dunes-dusk-1", {}, {-150, 200}, {}, "noor-landscape-frame-oak-1", false},
        // The avatar, which has no id.
        {"", {}, {40, 0}, {40, 0}},
    };
    const std::vector<Move> atTheEnd{
        {"noor-arch-recess-blush-1", {0, 150}, {-50, 0}, {-50, 0}},
        {"noor-court-saffron-1", {}, {-20, 20}, {-20, 0}},
    };
    const auto perform = [&](const std::vector<Move>& moves) {
        for (const Move& move : moves) {
            Perform(move);
            EXPECT_THAT(Frames(), testing::IsEmpty()) << move.Id << " was not committed";
        }
    };
    perform(moves);
    // Along the floor, which holds nothing to pick.
    Drag(Point{1000, 700}, Point{300, 700});
    Settle();
    const Rgba framed = PixelAt(FindItem("noor-pulse-neon-1"));
    perform(atTheEnd);
    // What hangs in the recess is still drawn in front of it.
    EXPECT_EQ(PixelAt(FindItem("noor-pulse-neon-1")), framed);
}

/// Mika's room as the demo furnishes it, whose high shelf lies near the top of a wide phone's screen.
class EditingByTouchInMikasRoomTest : public EditingByTouchTest {
protected:
    void SetUp() override {
        KeepWholeRoom();
        Start(kNotched);
        Edit("mika");
    }
};

TEST_F(EditingByTouchInMikasRoomTest, AnItemLetGoWhileItGlidesBackToTheFingerIsFramedWhereItSettles) {
    // Flung off its shelf to the top of the screen: the finger lifts while the sneaker still glides to it, and the
    // end of the step then puts it back into the room.
    const std::string id = "mika-knit-sorbet-1";
    const Point from = FindItem(id).Center();
    Hold(from);
    MoveTo(Point{from.X - 300, 0}, 0.05f);
    Release();
    Settle();
    Screenshot("editing-let-go-while-gliding");
    EXPECT_GT(FindItem(id).Rect.y, 0);
    EXPECT_TRUE(IsFramed(id));
}

TEST_F(EditingByTouchTest, TwoFingersTurnAndScaleAGraffitiAndStretchANicheButNothingElse) {
    const auto graffiti = Room().Graffities().front();
    const float scale = graffiti->Scale().x;
    const float turn = TurnOf(*graffiti);
    // Some of each gesture goes to telling it apart from the others.
    Pinch(FindItem("noor-lightning-tag-dusk-1"), 1.5f, 0, [&] { Screenshot("editing-graffiti-spread"); });
    Settle();
    EXPECT_THAT(graffiti->Scale().x / scale, testing::AllOf(testing::Gt(1.25f), testing::Le(1.5f)));
    Pinch(FindItem("noor-lightning-tag-dusk-1"), 1, 40, [&] { Screenshot("editing-graffiti-turned"); });
    Settle();
    EXPECT_THAT(std::remainder(TurnOf(*graffiti) - turn, 360.0f), testing::AllOf(testing::Gt(20), testing::Le(40)));
    EXPECT_THAT(Frames(), testing::IsEmpty());

    const float width = FindItem("noor-alcove-midnight-1").Rect.width;
    Pinch(FindItem("noor-alcove-midnight-1").Center() + Point{196, -95}, 1.3f, 0,
          [&] { Screenshot("editing-niche-stretched"); });
    Settle();
    EXPECT_GT(FindItem("noor-alcove-midnight-1").Rect.width, width + 60);
    EXPECT_THAT(Frames(), testing::IsEmpty());

    for (const char* id : {"noor-court-lagoon-1", "noor-sofa-teal-1", "noor-loft-window-white-1"}) {
        const velmora_rect before = FindItem(id).Rect;
        Pinch(FindItem(id), 1.5f, 30);
        Settle();
        const velmora_rect after = FindItem(id).Rect;
        EXPECT_EQ(std::tie(after.width, after.height), std::tie(before.width, before.height)) << id;
    }
}

TEST_F(EditingByTouchTest, OverlapsStayPendingInRedUntilSwitchingOffPutsEverythingBack) {
    const std::vector<std::string> ids{"noor-light-box-oak-2",   "noor-runner-gilded-1",      "noor-sofa-teal-1",
                                       "noor-alcove-midnight-1", "noor-lightning-tag-dusk-1", "noor-court-sorbet-1"};
    std::map<std::string, Point> home;
    for (const std::string& id : ids)
        home[id] = Middle(id);
    const auto move = [&](const std::string& id, Point grip, const Place& to) {
        const Point from = FindItem(id).Center() + grip;
        Hold(from);
        MoveTo(std::holds_alternative<Point>(to.Where) ? Place(from + std::get<Point>(to.Where)) : to);
        StepSeconds(0.6f);
    };
    const auto isRed = [&](const std::string& id) {
        const velmora_rect item = FindItem(id).Rect;
        return std::ranges::any_of(Frames(), [&](const velmora_rect& frame) {
            const Rgba stroke = FrameColourAt(frame);
            return std::abs(frame.x + frame.width / 2 - (item.x + item.width / 2)) < 12 &&
                   std::abs(frame.width - item.width) < 30 && stroke[0] > stroke[1] + 60 && stroke[0] > stroke[2] + 60;
        });
    };

    // A wall shelf over the window: both are framed in red.
    move("noor-light-box-oak-2", {-60, -40}, Point{500, 60});
    Screenshot("editing-overlap");
    Release();
    Settle();
    EXPECT_TRUE(isRed("noor-light-box-oak-2"));
    EXPECT_TRUE(isRed("noor-loft-window-white-1"));

    // Moving a floor object elsewhere checks the shelf by its own rules, which include windows: it stays pending.
    move("noor-sofa-teal-1", {0, 50}, Point{-30, 0});
    Release();
    Settle();
    EXPECT_TRUE(isRed("noor-light-box-oak-2"));
    EXPECT_NEAR(Middle("noor-sofa-teal-1").X - home["noor-sofa-teal-1"].X, -30, 3);

    // While that is pending, removals are pending too.
    move("noor-alcove-midnight-1", {196, -95}, "BackpackDrop");
    Screenshot("editing-over-the-backpack");
    Release();
    for (const char* id : {"noor-court-sorbet-1", "noor-lightning-tag-dusk-1"}) {
        move(id, {}, "BackpackDrop");
        Release();
    }
    Settle();
    EXPECT_TRUE(Room().Niches().empty());
    EXPECT_TRUE(Room().Graffities().empty());
    EXPECT_TRUE(isRed("noor-light-box-oak-2"));

    // As leaving the editor does.
    engine::SceneContext::Of("Gallery").GetContainer().Resolve<IGalleryEditorController>().DisableEditing();
    Settle();
    Screenshot("editing-reverted");
    EXPECT_THAT(Frames(), testing::IsEmpty());
    for (const std::string& id : ids) {
        EXPECT_NEAR(Middle(id).X, home[id].X, 1) << id;
        EXPECT_NEAR(Middle(id).Y, home[id].Y, 1) << id;
    }
    EXPECT_EQ(Room().Niches().size(), 1);
    EXPECT_EQ(Room().Graffities().size(), 1);
    EXPECT_TRUE(Room().Items().empty()) << "an item was left lifted";
}

} // namespace
} // namespace velmora
