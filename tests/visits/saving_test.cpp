/*
 * Drives a whole visit against the test backend and checks what a save leaves behind: the stored
 * records, the snapshot picture, the reported events and the room shown afterwards. The usual path
 * is to edit, move the clock, choose to save, tap the snapshot's button and wait for the visit to
 * end. Backend rules hold or break the upload and the update that follows it, so they must be set
 * before that tap. TakeStory empties the list of events, which is why it is called just before the
 * stretch whose events are compared.
 */
#include "engine/files/files.h"
#include "engine/image/codecs.h"
#include "support/demo_folder.h"
#include "support/screenshot_path.h"
#include "support/visit_test.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr const char* kSofa = "mika-sofa-terracotta-1";
constexpr const char* kSaving = "Saving your gallery";
constexpr const char* kSaved = "Gallery saved";
constexpr const char* kNotSaved = "We couldn’t save your gallery";

// Positions are taken as offsets from the sofa, so a shift of the whole view cancels out and two
// visits can be compared. This holds as long as no test moves the sofa itself.
class SaveVisitTest : public VisitTest {
protected:
    /// Where an object of the room stands, seen from the sofa, which stays where it is.
    Point FromSofa(const SeenObject& object) {
        const velmora_rect sofa = FindItem(kSofa).Rect;
        return {object.Rect.x - sofa.x, object.Rect.y - sofa.y};
    }
    Point ClockFromSofa() { return FromSofa(FindItem(kClock)); }
    /// Its touch area grows while it is being placed, about its middle.
    Point AvatarFromSofa() {
        const SeenObject avatar = Find("Room/Avatar");
        return {avatar.Center().X - FindItem(kSofa).Rect.x, avatar.Center().Y - FindItem(kSofa).Rect.y};
    }

    std::filesystem::path SnapshotFile() { return DataFolder.Path() / "GallerySnapshot_gallery-mika.png"; }
    engine::Json StoredGallery() { return engine::Json::Parse(Backend().Stored("gallery", kGallery)); }
    // The configuration is stored as text inside the gallery's JSON, so it takes a second parse to
    // reach the avatar's position.
    float StoredAvatarPosition() {
        return engine::Json::Parse(StoredGallery()["configuration"].AsText())["avatarPosition"].AsFloat();
    }
    /// Taps the snapshot's button and waits with the upload held until the popup says that it saves.
    test::TestBackend::Rule& SaveWithUploadHeld() {
        // The hold has to be in place before the tap, or the upload could be answered before the
        // saving text is seen. The save stays open until the caller releases the returned rule.
        auto& upload = Backend().On("images/upload").Stall();
        Tap("SnapshotDone");
        StepUntil([&] { return upload.Hits() > 0; }, "the upload");
        FindText(kSaving);
        return upload;
    }
};

// Allows for small differences in layout, strictly under 1.5 on each axis: (100, 40) and (101, 41)
// are near, (100, 40) and (102, 40) are not.
bool IsNear(sandbox::Point a, sandbox::Point b) {
    return std::abs(a.X - b.X) < 1.5f && std::abs(a.Y - b.Y) < 1.5f;
}

/// Whether `copy` says all that `original` says; it may spell numbers differently and name what was left out.
bool SaysAllOf(const engine::Json& copy, const engine::Json& original) {
    // Compared by value, so that 7 and 7.0 count as the same.
    if (original.IsNumber())
        return copy.IsNumber() && copy.AsDouble() == original.AsDouble();
    // Arrays end up here too and must be equal as a whole; the leniency reaches only through
    // nested objects.
    if (!original.IsObject())
        return copy == original;
    // Walks the original's members alone, so extra members in the copy pass unnoticed. Swapping
    // the arguments would change the meaning of the check.
    return std::ranges::all_of(original.Members(), [&](const engine::Json::Member& member) {
        return SaysAllOf(copy[member.Key], member.Value);
    });
}

TEST_F(SaveVisitTest, TheSavedRoomIsWhatTheNextProcessShowsAndASecondSaveKeepsIt) {
    Edit();
    const float storedAvatar = StoredAvatarPosition();
    MoveItem(kClock, {-150, 0});
    const Point clock = ClockFromSofa();
    TakeStory();

    ChooseToSave();
    Settle();
    const SeenObject avatar = Find("Room/Avatar");
    const float frame = Find("SnapshotFrame/Picture/Outline").Rect.x;
    Drag(avatar, avatar.Center() + Point{-200, 0});
    Settle();
    EXPECT_NEAR(Find("Room/Avatar").Rect.x - avatar.Rect.x, Find("SnapshotFrame/Picture/Outline").Rect.x - frame, 2)
        << "the frame follows the avatar";
    // Without this, an avatar and a frame that both stayed put would pass the comparison above, as
    // 0 equals 0. The drag is 200 to the left, of which at least 150 must show.
    EXPECT_LT(Find("Room/Avatar").Rect.x, avatar.Rect.x - 150);
    const Point placed = AvatarFromSofa();
    Screenshot("save-frame");

    auto& upload = SaveWithUploadHeld();
    upload.Release();
    FindText(kSaved);
    WaitForEvent("ExitGallery");
    EXPECT_EQ(TakeStory(), (Texts{"back_btn_clicked", "exit_popup_opened", "exit_popup_save_btn_clicked",
                                  "exit_snapshot_created", "RefreshSnapshot", "session_end", "ExitGallery"}));

    // The picture behind the avatar is the gallery's preview, as the player framed it.
    const std::vector<uint8_t> file = engine::ReadFile(SnapshotFile());
    const engine::Picture snapshot = engine::DecodePicture(file);
    EXPECT_EQ(std::pair(snapshot.Width(), snapshot.Height()), std::pair(1800, 1600));
    engine::ReplaceFile(ScreenshotPath("save-snapshot"), file);
    // The stored gallery must name the very upload whose bytes equal the local file, which ties
    // the record, the upload and the snapshot together.
    EXPECT_EQ(Backend().Upload(StoredGallery()["previewImageId"].AsText()), file);
    const float savedAvatar = StoredAvatarPosition();
    EXPECT_LT(savedAvatar, storedAvatar - 1);
    EXPECT_FALSE(engine::Json::Parse(StoredGallery()["configuration"].AsText())["isEmpty"].AsBool());

    // A fresh start, so the room must come from what was stored and not from the memory of the
    // visit that saved it.
    Start();
    Preview();
    EXPECT_TRUE(IsNear(ClockFromSofa(), clock));
    EXPECT_TRUE(IsNear(AvatarFromSofa(), placed));
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");

    // The second save follows an edit that changes nothing, so any difference between the two sets
    // of records is drift caused by loading and saving.
    const auto saved = StoredItems();
    Edit();
    SaveAndLeave();
    const auto again = StoredItems();
    // Equal sizes, together with every earlier id being found again below, mean that no item was
    // lost and none was added.
    ASSERT_EQ(again.size(), saved.size());
    for (const auto& [id, record] : saved) {
        ASSERT_TRUE(again.contains(id)) << id;
        for (const char* key : {"parentId", "position", "rotation", "scale", "type", "imageUrl"})
            EXPECT_EQ(again.at(id)[key], record[key]) << id << " " << key;
    }
    EXPECT_NEAR(StoredAvatarPosition(), savedAvatar, 0.001f);
}

TEST_F(SaveVisitTest, RecordsThatNeverReachedTheRoomAreSavedAsTheyCame) {
    // Three ways for a record to miss the room: a picture that cannot be fetched, properties whose
    // JSON text lacks its closing brace, and a parent that no item has. Each accounts for one of
    // the three errors expected below.
    AddRecord(R"({"itemId": "lost-picture", "parentId": "mika-sideboard-walnut-1", "position": {"x": 7, "y": 1, "z": 0},
                  "imageUrl": "{backend}/pictures/nowhere.png", "properties": {"type": 2, "placementType": 10}})");
    AddRecord(R"({"itemId": "unreadable", "position": {"x": 3, "y": 3, "z": 0}, "properties": "{\"type\": 12"})");
    AddRecord(R"({"itemId": "stray", "parentId": "nobody", "position": {"x": 1, "y": 1, "z": 0},
                  "imageUrl": "{backend}/pictures/court-chalk.png",
                  "properties": {"type": 2, "placementType": 10}})");
    const auto before = StoredItems();
    Edit();
    EXPECT_EQ(Log.TakeErrors("Gallery item "), 3);
    EXPECT_FALSE(HasItem("stray"));
    MoveItem(kClock, {-150, 0});
    SaveAndLeave();

    const auto after = StoredItems();
    EXPECT_EQ(after.size(), before.size());
    for (const char* id : {"lost-picture", "unreadable", "stray"}) {
        ASSERT_TRUE(after.contains(id)) << id;
        EXPECT_TRUE(SaysAllOf(after.at(id), before.at(id))) << after.at(id).Write() << "\n" << before.at(id).Write();
    }
    // Shows that the save really wrote the room; otherwise untouched records would prove nothing.
    EXPECT_NE(after.at(kClock)["position"], before.at(kClock)["position"]);
}

TEST_F(SaveVisitTest, AnItemStoredTwiceStandsAndIsSavedOnceWhereItsFirstRecordPutsIt) {
    // The sneaker on the sofa, once more on the floor.
    const engine::Json seed = engine::Json::Parse(engine::ReadTextFile(test::DemoFolder() / "seed.json"));
    const auto& records = seed["players"].Items().front()["galleries"].Items().front()["items"].Items();
    const auto sneaker =
        std::ranges::find_if(records, [](const engine::Json& record) { return record["itemId"].AsText() == kSneaker; });
    ASSERT_NE(sneaker, records.end());
    // The copy keeps its id but loses its parent and gets another x, so the two records disagree
    // about where the sneaker stands. Finding the sofa as parent after the save tells that the
    // first one won.
    engine::Json again = *sneaker;
    again.Erase("parentId");
    again.Find("position")->Set("x", 1.0);
    AddRecord(again.Write());
    Edit();
    Settle();
    SaveAndLeave();

    const auto after = StoredItems();
    ASSERT_TRUE(after.contains(kSneaker));
    EXPECT_EQ(after.at(kSneaker)["parentId"].AsText(), kSofa);
}

TEST_F(SaveVisitTest, AFailedUploadOrUpdateShowsTheErrorAndChangesNothing) {
    // Set in the first round and compared in both, so the second round also proves that the first
    // failed save did not move the clock for good.
    std::optional<Point> home;
    for (const char* failing : {"images/upload", "PUT gallery-instances"}) {
        Edit();
        if (!home)
            home = ClockFromSofa();
        EXPECT_TRUE(IsNear(ClockFromSofa(), *home)) << "the room of a failed save came back";
        const std::string before = Backend().Stored("gallery", kGallery);
        MoveItem(kClock, {-150, 0});
        ChooseToSave();
        TakeStory();
        Backend().On(failing).Once().Answer(500);
        Tap("SnapshotDone");
        FindText(kNotSaved);
        WaitForEvent("ExitGallery");
        // No exit_snapshot_created here, even in the round where the upload succeeds and the
        // update fails: a picture alone does not count as a save.
        EXPECT_EQ(TakeStory(), (Texts{"session_end", "ExitGallery"})) << failing;
        EXPECT_EQ(Backend().Stored("gallery", kGallery), before) << failing;
        Log.TakeErrors();
    }
    // The failed upload ends the first round before any update is sent, so two rounds make two
    // uploads but one update.
    EXPECT_EQ(Backend().Count("PUT"), 1);
    EXPECT_EQ(Backend().Count("images/upload"), 2);
}

TEST_F(SaveVisitTest, AfterAnUpdateWhoseAnswerWasLostTheNextVisitReadsTheRoomFromTheBackend) {
    struct Case {
        const char* Name;
        std::function<void(test::TestBackend::Rule&)> Fault;
        /// Whether the backend stored the room all the same.
        bool IsStored;
        /// Whether the module may have kept its copy of the room from before.
        bool IsKnown;
    };
    const Case cases[]{
        {"a reply cut after the room was stored", [](auto& rule) { rule.Cut(); }, true, false},
        {"a dropped connection", [](auto& rule) { rule.Drop(); }, false, false},
        {"an unreadable reply", [](auto& rule) { rule.Junk(); }, false, false},
        {"a refusal", [](auto& rule) { rule.Answer(500); }, false, true},
    };
    Edit();
    // Follows what the backend holds. It advances only after the cut reply, so each later round
    // starts from that position and moves the clock 100 to the left of it again.
    Point stored = ClockFromSofa();
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.Name);
        MoveItem(kClock, {-100, 0});
        const Point moved = ClockFromSofa();
        // If the clock had not moved, the old and the new position would look alike and the last
        // check could not tell which room was read.
        ASSERT_FALSE(IsNear(moved, stored)) << "the clock did not move";
        ChooseToSave();
        TakeStory();
        fault.Fault(Backend().On("PUT gallery-instances").Once());
        Tap("SnapshotDone");
        FindText(kNotSaved);
        WaitForEvent("ExitGallery");
        EXPECT_EQ(TakeStory(), (Texts{"session_end", "ExitGallery"}));
        Log.TakeErrors();
        if (fault.IsStored)
            stored = moved;

        const int readings = Backend().Count("GET avatars/api/users/me/gallery-instances");
        Edit();
        // After a plain refusal the room may come from either place, so a new reading is demanded
        // only where the outcome of the update was unclear.
        if (!fault.IsKnown)
            EXPECT_GE(Backend().Count("GET avatars/api/users/me/gallery-instances"), readings + 1);
        EXPECT_TRUE(IsNear(ClockFromSofa(), stored)) << "the room shown, and saved next, is not the one stored";
    }
}

TEST_F(SaveVisitTest, OneSavePerVisitWhateverTheHandsAndTheHostDo) {
    Edit();
    MoveItem(kClock, {-150, 0});
    ChooseToSave();
    // Kept from before the save, so that later taps can aim at the place of a button that is no
    // longer shown.
    const SeenObject done = Find("SnapshotDone");
    auto& upload = Backend().On("images/upload").Stall();
    Tap(done);
    Tap(done);
    StepUntil([&] { return upload.Hits() > 0; }, "the upload");
    FindText(kSaving);
    Resize(kPortrait);
    Settle();
    Resize(kLandscape);
    Settle();
    EXPECT_FALSE(IsShown("SnapshotDone")) << "the frame came back during the save";
    Tap(done);

    TakeStory();
    Request(VisitMode::Preview, "noor");
    Settle();
    // While the upload is held, the request for Noor's gallery must produce no event at all. Once
    // released, the old visit reports its full ending before the new session starts.
    EXPECT_EQ(TakeStory(), Texts()) << "the request did not wait";
    upload.Release();
    WaitForEvent("GalleryReady");
    EXPECT_EQ(TakeStory(), (Texts{"exit_snapshot_created", "RefreshSnapshot", "session_end", "ExitGallery",
                                  "session_start", "GalleryReady"}));
    EXPECT_EQ(Backend().Count("images/upload"), 1);
    EXPECT_EQ(Backend().Count("PUT"), 1);
}

TEST_F(SaveVisitTest, ASnapshotThatCannotBeWrittenEndsTheVisitLikeAFailedUpload) {
    Edit();
    const std::string before = Backend().Stored("gallery", kGallery);
    std::filesystem::remove(SnapshotFile());
    // A folder now has the snapshot's name, and the folder inside keeps it from being empty, so no
    // file can be written or moved into its place.
    std::filesystem::create_directories(SnapshotFile() / "in the way");
    ChooseToSave();
    TakeStory();
    Tap("SnapshotDone");
    FindText(kNotSaved);
    WaitForEvent("ExitGallery");
    EXPECT_EQ(TakeStory(), (Texts{"session_end", "ExitGallery"}));
    EXPECT_GE(Log.TakeErrors(), 1);
    // Neither count can be negative, so a sum of 0 means that the visit ended before either
    // request was sent.
    EXPECT_EQ(Backend().Count("images/upload") + Backend().Count("PUT"), 0);
    EXPECT_EQ(Backend().Stored("gallery", kGallery), before);
}

} // namespace
} // namespace velmora
