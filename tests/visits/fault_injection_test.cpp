#include "engine/files/file_replacement.h"
#include "engine/files/files.h"
#include "engine/inject/scene_context.h"
#include "room/gallery_controller.h"
#include "support/driven_host.h"
#include "support/visit_test.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSofa = "mika-sofa-terracotta-1";

/// One whole edit visit of `mika`'s, in which something fails: she loads her room, chooses a sneaker from the backpack
/// for the sofa, shares, buys a space and saves. Every run has a backend and a data folder as new as the first.
///
/// Each step waits a bounded time in the game for what it is after. When that does not come, the player goes back to
/// the editor as a player would, and goes on; where that is not possible, she leaves by whatever the screen offers.
class FaultInjectionTest : public VisitTest {
protected:
    /// How long in the game a step may take before the player gives up on it.
    static constexpr float kPatience = 20;

    /// What the visit did, for the checks.
    struct Run {
        /// The items in the room once it has loaded.
        std::set<std::string> Shown;
        std::optional<std::string> Placed;
        bool Bought = false, Left = false;
    };

    /// A module, backend and data folder that know nothing of the runs before.
    void Renew() {
        Stop();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path()))
            std::filesystem::remove_all(entry.path());
        RenewBackend();
        _firstPreviewImage = engine::Json::Parse(Backend().Stored("gallery", kGallery))["previewImageId"].AsText();
        Start();
        _firstMessage = Messages().size();
    }

    Run Visit() {
        Run run;
        if (Load()) {
            run.Shown = ItemsInRoom();
            run.Placed = Furnish();
            if (InEditor())
                Share();
            if (InEditor())
                run.Bought = Buy();
            if (InEditor())
                Save();
        }
        run.Left = Leave();
        return run;
    }

    std::set<std::string> ItemsInRoom() {
        std::set<std::string> items;
        for (const SeenObject& object : Objects())
            if (object.Item)
                items.insert(*object.Item);
        return items;
    }

    /// Whether this run has told the host `event`.
    bool HasSent(const std::string& event) {
        const auto& messages = Messages();
        return std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(_firstMessage), messages.end(),
                           [&](const std::string& message) { return sandbox::EventName(message) == event; });
    }
    int CountSent(const std::string& event) {
        const auto& messages = Messages();
        return static_cast<int>(
            std::count_if(messages.begin() + static_cast<std::ptrdiff_t>(_firstMessage), messages.end(),
                          [&](const std::string& message) { return sandbox::EventName(message) == event; }));
    }

    /// Steps until `done` holds, for at most `seconds` of game time; whether it came.
    bool Within(float seconds, const std::function<bool()>& done) {
        const int last = static_cast<int>(seconds * sandbox::HeadlessPhone::kFrameRate);
        int frame = 0;
        bool came = false;
        Phone().StepUntil([&] { return (came = done()) || ++frame > last; }, std::chrono::minutes(2));
        return came;
    }

    // The conditions that run every frame look at the module once: each look walks all of its objects.
    bool InEditor(const std::vector<SeenObject>& objects) {
        return IsShown("EditorBack", objects) && !IsShown("LoadingOverlay", objects) &&
               !IsShown("BackpackClose", objects);
    }
    bool InEditor() { return InEditor(Objects()); }

    /// Opens the editor, and tries again once when the screen offers it.
    bool Load() {
        Request(VisitMode::Edit);
        const auto came = [&] {
            const auto objects = Objects();
            return IsShown("IntroductionClose", objects) || InEditor(objects) || IsShown("ErrorBack", objects);
        };
        if (!Within(kPatience, came))
            return false;
        if (IsShown("ErrorTryAgain")) {
            Tap("ErrorTryAgain");
            StepSeconds(0.5f);
            if (!Within(kPatience, came) || IsShown("ErrorBack"))
                return false;
        }
        if (IsShown("IntroductionClose")) {
            Tap("IntroductionClose");
            Tap("GuidesClose");
            WaitUntilHidden("GuidesClose");
        }
        return Within(kPatience, [&] { return InEditor(); });
    }

    /// Chooses the backpack's first thing for the free place on the sofa; its id once it is in the room.
    std::optional<std::string> Furnish() {
        // Without its picture, the sofa never reaches the room.
        if (!HasItem(kSofa))
            return std::nullopt;
        Tap(FindItem(kSofa).Center() + Point{-30, -22});
        std::optional<std::string> id;
        for (int level = 0; level < 2 && !id; ++level) {
            if (!Within(kPatience, [&] { return IsShown("BackpackCell"); }))
                break;
            Settle();
            const auto cells = FindAll("BackpackCell");
            if (cells.empty())
                break;
            const SeenObject& cell = cells.front();
            Tap(cell);
            Settle();
            // A stack opens on its items; anything else closes the window.
            if (!IsShown("BackpackClose")) {
                const size_t end = cell.Path.rfind("/Face/");
                const size_t begin = cell.Path.find('_', cell.Path.rfind('/', end - 1)) + 1;
                id = cell.Path.substr(begin, end - begin);
            }
        }
        if (id && !Within(kPatience, [&] { return HasItem(*id) && InEditor(); }))
            id.reset();
        BackToEditor();
        return id && HasItem(*id) ? id : std::nullopt;
    }

    void Share() {
        const int shares = CountSent("Share");
        Tap("EditorShare");
        if (Within(kPatience, [&] { return CountSent("Share") > shares || IsShown("ErrorBack"); }) &&
            CountSent("Share") > shares)
            Post(sandbox::ShareResultMessage(sandbox::ShareResult::Success));
        BackToEditor();
    }

    float RoomWidth() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<IGalleryController>().WorldWidth();
    }

    /// Whether the room has grown.
    bool Buy() {
        const bool isAtTheEnd = PullToTheRoomEnd();
        const float width = RoomWidth();
        if (isAtTheEnd) {
            Tap("AddSpace");
            if (Within(kPatience, [&] { return IsShown("AddSpaceUpgrade") || IsShown("AddSpaceClose"); }) &&
                IsShown("AddSpaceUpgrade")) {
                Tap("AddSpaceUpgrade");
                Within(kPatience, [&] { return RoomWidth() > width || IsShown("SpaceNotAdded/Scrim"); });
            }
        }
        BackToEditor();
        return RoomWidth() > width;
    }

    /// Closes what covers the editor, and pulls the room back from its end, as a player would.
    void BackToEditor() {
        // The controls come and go while the camera flies, as after a purchase.
        for (int look = 0; look < 3 && !InEditor(); ++look) {
            Within(kPatience, [&] {
                const auto objects = Objects();
                if (InEditor(objects))
                    return true;
                if (!TapAny({"ItemCardClose", "AddSpaceDismiss", "AddSpaceClose", "BackpackDrop", "BackpackClose",
                             "ExitStay"},
                            objects) &&
                    IsShown("AddSpace", objects))
                    Drag(Point{200, 180}, Point{1100, 180});
                return false;
            });
            Settle();
        }
    }

    void Save() {
        Tap("EditorBack");
        if (!Within(kPatience, [&] { return IsShown("ExitSave"); }))
            return;
        Tap("ExitSave");
        if (!Within(kPatience, [&] { return IsShown("SnapshotDone"); }))
            return;
        Tap("SnapshotDone");
        Within(kPatience, [&] { return HasSent("ExitGallery"); });
    }

    /// Leaves by the first way out that the screen offers, until the host hears of it; false at a dead end.
    bool Leave() {
        return Within(2 * kPatience, [&] {
            if (HasSent("ExitGallery"))
                return true;
            const auto objects = Objects();
            if (!TapAny({"ErrorBack", "ItemCardClose", "AddSpaceDismiss", "AddSpaceClose", "BackpackDrop",
                         "BackpackClose", "ExitDiscard", "EditorBack"},
                        objects) &&
                IsShown("AddSpace", objects))
                Drag(Point{200, 180}, Point{1100, 180});
            return false;
        });
    }

    /// Taps the first of those controls that is among the objects on the screen; whether there was one.
    bool TapAny(std::initializer_list<const char*> controls, const std::vector<SeenObject>& objects) {
        for (const char* control : controls)
            if (IsShown(control, objects)) {
                Tap(control);
                // What it closes is gone before the next look.
                StepSeconds(0.5f);
                return true;
            }
        return false;
    }

    /// The host heard of a way out, and the backend holds every item that it held before, and the space if the room
    /// grew; "RefreshSnapshot" came only with the gallery stored, with its new picture and what was placed.
    void ExpectSound(const std::map<std::string, engine::Json>& before, const Run& run, bool paidByStatus = false) {
        EXPECT_TRUE(run.Left) << "no way out";
        const auto after = StoredItems();
        for (const auto& [id, record] : before)
            EXPECT_TRUE(after.contains(id)) << id << " is lost";
        const engine::Json stored = engine::Json::Parse(Backend().Stored("gallery", kGallery));
        if (run.Bought && !paidByStatus)
            EXPECT_EQ(stored["currentSpaceCount"].Write(), "2") << "the room grew without a purchase";
        const int refreshed = CountSent("RefreshSnapshot");
        EXPECT_LE(refreshed, 1);
        if (refreshed == 0)
            return;
        const std::string picture = stored["previewImageId"].AsText();
        EXPECT_NE(picture, _firstPreviewImage) << "RefreshSnapshot without a stored gallery";
        EXPECT_FALSE(Backend().Upload(picture).empty()) << "RefreshSnapshot for a picture that was not uploaded";
        if (run.Placed)
            EXPECT_TRUE(after.contains(*run.Placed)) << "RefreshSnapshot without the placed " << *run.Placed;
    }

    /// A new module on the same data shows what the room showed, and what was saved.
    void ExpectNextStartShows(const Run& run, bool saved) {
        Start();
        _firstMessage = Messages().size();
        ASSERT_TRUE(Load()) << "the next start shows no editor";
        const std::set<std::string> shown = ItemsInRoom();
        for (const std::string& id : run.Shown)
            EXPECT_TRUE(shown.contains(id)) << id << " is lost at the next start";
        if (saved && run.Placed)
            EXPECT_TRUE(shown.contains(*run.Placed)) << *run.Placed << " is lost at the next start";
        EXPECT_TRUE(Leave());
        Stop();
    }

    size_t _firstMessage = 0;
    std::string _firstPreviewImage;
};

TEST_F(FaultInjectionTest, AFullDiskCostsTheLocalRecordButNotTheSave) {
    Renew();
    ASSERT_TRUE(Load());
    const std::optional<std::string> placed = Furnish();
    ASSERT_TRUE(placed);
    const engine::FileWriteFaults fullDisk(
        [](const std::filesystem::path& path) { return path.filename().string().starts_with("StorageGallery_"); });
    Save();
    EXPECT_EQ(CountSent("RefreshSnapshot"), 1);
    EXPECT_TRUE(StoredItems().contains(*placed));
    EXPECT_EQ(Log.TakeErrors("local record is not written"), 1);
    EXPECT_FALSE(engine::FileExists(DataFolder.Path() / "StorageGallery_gallery-mika.json"));
}

enum class Fault { ServerError, DroppedConnection, CutBody, JunkBody, FailedFileWrite };

/// The runs of a fault are shared out among this many tests, which run side by side.
constexpr int kSlices = 10;

std::string Describe(Fault fault) {
    constexpr const char* kNames[]{"ServerError", "DroppedConnection", "CutBody", "JunkBody", "FailedFileWrite"};
    return kNames[static_cast<int>(fault)];
}

/// A slice takes the faults of the steps `slice`, `slice + kSlices` and so on, until it comes to a step that the visit
/// does not make: that run has no fault, and shows what the visit makes.
class EveryStepFailsTest : public FaultInjectionTest, public testing::WithParamInterface<std::tuple<Fault, int>> {
protected:
    /// Makes the `n`th request or file write of the coming visit fail; whether that one came.
    std::function<bool()> Arm(Fault fault, int n) {
        _writes = 0;
        _writeNames.clear();
        const int failingWrite = fault == Fault::FailedFileWrite ? n : 0;
        _fullDisk.emplace([this, failingWrite](const std::filesystem::path& path) {
            if (path.parent_path() != DataFolder.Path())
                return false;
            _writeNames.push_back(path.filename());
            return ++_writes == failingWrite;
        });
        if (fault == Fault::FailedFileWrite)
            return [this, n] { return _writes >= n; };
        auto& rule = Backend().On("").Nth(n);
        switch (fault) {
        case Fault::ServerError: rule.Answer(500); break;
        case Fault::DroppedConnection: rule.Drop(); break;
        case Fault::CutBody: rule.Cut(); break;
        default: rule.Junk(); break;
        }
        return [&rule] { return rule.Hits() > 0; };
    }

    /// What the `n`th step was.
    std::string FailedStep(Fault fault, int n) {
        if (fault == Fault::FailedFileWrite)
            return _writeNames.at(static_cast<size_t>(n - 1));
        const auto request = Backend().Requests().at(static_cast<size_t>(n - 1));
        return request.Method + " " + request.Target;
    }

    /// The writes come one at a time, from the workers too; the test reads them once the module has stopped.
    std::atomic<int> _writes = 0;
    std::vector<std::string> _writeNames;
    std::optional<engine::FileWriteFaults> _fullDisk;
};

TEST_P(EveryStepFailsTest, LeavesAWayOutAndLosesNoItem) {
    const auto [fault, slice] = GetParam();
    const auto start = Clock::now();
    int runs = 0;
    for (int n = slice;; n += kSlices) {
        SCOPED_TRACE(Describe(fault) + " at step " + std::to_string(n));
        Renew();
        const auto before = StoredItems();
        const std::function<bool()> hasFailed = Arm(fault, n);
        Run run;
        try {
            run = Visit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        Stop();
        _fullDisk.reset();
        const bool faulted = hasFailed();
        // A purchase goes by its status alone, so a junk reply of 200 counts as paid for.
        const bool paidByStatus =
            faulted && fault == Fault::JunkBody && FailedStep(fault, n).find("purchase") != std::string::npos;
        ExpectSound(before, run, paidByStatus);
        const bool saved = HasSent("RefreshSnapshot");
        if (!faulted) {
            EXPECT_TRUE(run.Placed) << "the visit without a fault placed nothing";
            EXPECT_TRUE(HasSent("Share")) << "the visit without a fault did not share";
            EXPECT_TRUE(run.Bought) << "the visit without a fault bought no space";
            EXPECT_TRUE(saved) << "the visit without a fault did not save";
            std::printf("%s, slice %d: %d faulted visits in %.0f s; a visit makes %d requests and %d file writes\n",
                        Describe(fault).c_str(), slice, runs,
                        std::chrono::duration<double>(Clock::now() - start).count(), Backend().Count(), _writes.load());
            Log.TakeErrors();
            break;
        }
        ++runs;
        std::printf("%s at step %d, %s: %s, %s\n", Describe(fault).c_str(), n, FailedStep(fault, n).c_str(),
                    run.Placed ? "placed" : "placed nothing", saved ? "saved" : "not saved");
        if (fault == Fault::FailedFileWrite)
            ExpectNextStartShows(run, saved);
        Log.TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, EveryStepFailsTest,
                         testing::Combine(testing::Values(Fault::ServerError, Fault::DroppedConnection, Fault::CutBody,
                                                          Fault::JunkBody, Fault::FailedFileWrite),
                                          testing::Range(1, kSlices + 1)),
                         [](const auto& info) {
                             return Describe(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

/// Opens `mika`'s editor in a host of its own and answers the items that it shows.
std::set<std::string> OpenEditor(test::DrivenHost& host, const test::TestBackend& backend) {
    host.StepUntil([&] { return host.HasSent("Initial"); }, "Initial");
    host.Post(sandbox::TokenMessage(backend.Token("mika"), "mika", backend.Url()));
    host.Post(sandbox::GalleryRequestMessage(
        {.Mode = sandbox::VisitMode::Edit, .UserId = "mika", .ChatKey = backend.ChatKey()}));
    host.StepUntil([&] { return host.HasSent("GalleryReady"); }, "GalleryReady");
    // The help of a first visit comes in over the editor.
    host.Step(60);
    if (host.IsShown("IntroductionClose")) {
        host.Tap("IntroductionClose");
        host.WaitUntilShown("GuidesClose");
        host.Step(30);
        host.Tap("GuidesClose");
        host.Step(30);
    }
    host.WaitUntilShown("EditorBack");
    host.Step(30);
    std::set<std::string> items;
    for (const test::DrivenHost::Seen& seen : host.Inspect())
        if (!seen.Item.empty())
            items.insert(seen.Item);
    return items;
}

TEST_F(FaultInjectionTest, AHostKilledDuringASaveStartsAgainWithEveryItem) {
    for (const char* held : {"images/upload", "PUT gallery-instances"}) {
        SCOPED_TRACE(held);
        RenewBackend();
        const auto stored = StoredItems();
        const TemporaryFolder data;
        std::set<std::string> shown;
        {
            test::DrivenHost host(data.Path(), {.ChatUrl = Backend().ChatUrl()});
            shown = OpenEditor(host, Backend());
            ASSERT_TRUE(shown.contains(kClock));
            // The clock moves along the wall, so that the room on the phone differs from the backend's.
            const auto objects = host.Inspect();
            const auto clock = *std::ranges::find(objects, std::string(kClock), &test::DrivenHost::Seen::Item);
            host.Touch("down", clock.CenterX(), clock.CenterY());
            host.Step(30);
            host.Drag(clock.CenterX(), clock.CenterY(), clock.CenterX() - 150, clock.CenterY(), 20);
            host.Tap("EditorBack");
            host.WaitUntilShown("ExitSave");
            host.Step(30);
            host.Tap("ExitSave");
            host.WaitUntilShown("SnapshotDone");
            host.Step(30);
            auto& save = Backend().On(held).Stall();
            host.Tap("SnapshotDone");
            host.StepUntil([&] { return save.Hits() > 0; }, "the save's request");
            host.Kill();
        }
        // The held request dies with the connection.
        Backend().Restart();

        test::DrivenHost again(data.Path(), {.ChatUrl = Backend().ChatUrl()});
        const std::set<std::string> back = OpenEditor(again, Backend());
        for (const std::string& id : shown)
            EXPECT_TRUE(back.contains(id)) << id << " is lost";
        const auto storedAfter = StoredItems();
        for (const auto& [id, record] : stored)
            EXPECT_TRUE(storedAfter.contains(id)) << id << " is lost in the backend";
        again.Tap("EditorBack");
        again.WaitUntilShown("ExitDiscard");
        again.Step(30);
        again.Tap("ExitDiscard");
        again.StepUntil([&] { return again.HasSent("ExitGallery"); }, "ExitGallery");
        EXPECT_EQ(again.Quit(), 0);
    }
}

} // namespace
} // namespace velmora
