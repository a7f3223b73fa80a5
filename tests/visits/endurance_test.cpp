#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "support/visit_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace velmora {
namespace {

/// One module through many visits of the demo: `mika` looks at her own room, `noor`'s and `sam`'s (he has none), then
/// furnishes, shares and saves her own; `noor` edits hers and `sam` makes his first.
///
/// A round is six visits. `./test` runs two; `VELMORA_VISITS=200 build/check/bin/velmora-tests
/// --gtest_filter='EnduranceTest.Rounds*'` runs that many and prints the counts of each round and the resident memory.
class EnduranceTest : public VisitTest {
protected:
    static constexpr int kVisitsPerRound = 6;

    struct Counts {
        uint32_t Objects, Textures, Tasks, Tweens, Transfers;
        uint64_t TextureBytes;

        bool operator==(const Counts&) const = default;
    };

    /// The objects leave out the chat's, whose rows stay after a visit and show what the channel last held: how many
    /// depends on how the visits before ended and when the stream last spoke.
    Counts Now() {
        const velmora_stats stats = Stats();
        return {stats.objects - ObjectsUnder("ChatRoot"),
                stats.textures,
                stats.tasks,
                stats.tweens,
                stats.transfers,
                stats.texture_bytes};
    }

    static std::string Describe(const Counts& counts) {
        char text[160];
        std::snprintf(text, sizeof text, "objects %u, textures %u (%.1f MB), tasks %u, tweens %u, transfers %u",
                      counts.Objects, counts.Textures, static_cast<double>(counts.TextureBytes) / 1e6, counts.Tasks,
                      counts.Tweens, counts.Transfers);
        return text;
    }

    /// Those of the first object of that name and its descendants, active or not.
    static uint32_t ObjectsUnder(const std::string& name) {
        const std::function<uint32_t(const engine::Transform&, bool)> count = [&](const engine::Transform& transform,
                                                                                  bool inside) -> uint32_t {
            inside = inside || transform.Owner().Name() == name;
            uint32_t found = inside ? 1 : 0;
            for (const engine::Transform* child : transform.Children())
                found += count(*child, inside);
            return found;
        };
        uint32_t found = 0;
        for (const engine::SceneObject* root : engine::RootObjects())
            found += count(root->Transform(), false);
        return found;
    }

    /// Of this process, in bytes.
    static uint64_t ResidentMemory() {
        uint64_t pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    }

    static int Rounds() {
        const char* visits = std::getenv("VELMORA_VISITS");
        return visits ? std::max(2, (std::atoi(visits) + kVisitsPerRound - 1) / kVisitsPerRound) : 2;
    }

    void Leave() {
        Tap("EditorBack");
        Tap("ExitDiscard");
        WaitForEvent("ExitGallery");
    }

    void EditAsMika() {
        Edit();
        _editCounts = Now();
        Tap("EditorInventory");
        WaitUntilShown("BackpackCell");
        Settle();
        Tap("BackpackClose");
        WaitUntilShown("EditorBack");
        Tap("EditorShare");
        WaitForEvent("Share");
        Post(sandbox::ShareResultMessage(sandbox::ShareResult::Success));
        WaitUntilHidden("LoadingOverlay");
        Settle();
        SaveAndLeave();
    }

    void Round(int round) {
        Preview("mika");
        Fling({900, 400}, {300, 400});
        Settle();
        Tap("PreviewBack");
        WaitForEvent("ExitGallery");

        Preview("noor");
        Tap("PreviewBack");
        WaitForEvent("ExitGallery");

        // Until his first edit, there is nothing to see.
        Request(VisitMode::Preview, "sam");
        if (round == 1) {
            Tap("ErrorBack");
        } else {
            WaitForEvent("GalleryReady");
            Tap("PreviewBack");
        }
        WaitForEvent("ExitGallery");

        EditAsMika();

        Edit("noor");
        Tap("EditorInventory");
        WaitUntilShown("BackpackCell");
        Tap("BackpackClose");
        WaitUntilShown("EditorBack");
        Leave();

        Edit("sam");
        Leave();
        Settle();
    }

    /// The room and pictures of `mika`'s editor, once it has settled, in the last round.
    Counts _editCounts{};
};

TEST_F(EnduranceTest, RoundsOfVisitsLeaveTheCountsWhereTheFirstLeftThem) {
    KeepWholeRoom();
    const int rounds = Rounds();
    std::optional<Counts> first;
    uint64_t firstMemory = 0, lastMemory = 0;
    int firstRooms = 0, uploads = 0;
    for (int round = 1; round <= rounds; ++round) {
        Round(round);
        // The backend runs in this process and keeps every request, with the snapshots uploaded, which the resident
        // memory would count as the module's.
        firstRooms += Backend().Count("POST avatars/api/gallery-instances");
        uploads += Backend().Count("images/upload");
        Backend().ForgetRequests();
        const Counts counts = Now();
        const uint64_t memory = ResidentMemory();
        if (!first) {
            first = counts;
            firstMemory = memory;
        }
        std::printf("round %d, %d visits: %s; resident %.1f MB (%+.2f%%)\n", round, round * kVisitsPerRound,
                    Describe(counts).c_str(), static_cast<double>(memory) / 1e6,
                    100.0 * (static_cast<double>(memory) - static_cast<double>(firstMemory)) /
                        static_cast<double>(firstMemory));
        std::fflush(stdout);
        EXPECT_EQ(counts, *first) << "after round " << round << ": " << Describe(counts)
                                  << "\nafter the first: " << Describe(*first) << "\nopen transfers: "
                                  << fmt::format("{}", fmt::join(engine::DescribeLiveTransfers(), ", "));
        lastMemory = memory;
    }
    // Two rounds say little about memory; a long run must not drift.
    if (rounds * kVisitsPerRound >= 100)
        EXPECT_LT(static_cast<double>(lastMemory), 1.05 * static_cast<double>(firstMemory));
    std::printf("mika's editor: %s\n", Describe(_editCounts).c_str());
    EXPECT_EQ(firstRooms, 1) << "sam's first room is made once";
    EXPECT_EQ(uploads, rounds + 1) << "each of mika's saves, and sam's first room";
}

/// Destroys the module at a moment of a visit, then makes a new one on the same data, in which a whole visit leaves the
/// counts of a module that never saw that moment.
TEST_F(EnduranceTest, TheModuleCanBeDestroyedAtAnyMomentOfAVisit) {
    const auto previewAndCount = [&] {
        Start();
        Preview("noor");
        Tap("PreviewBack");
        WaitForEvent("ExitGallery");
        Settle();
        return Now();
    };
    const Counts fresh = previewAndCount();

    const auto waitFor = [&](test::TestBackend::Rule& rule, const std::string& what) {
        StepUntil([&] { return rule.Hits() > 0; }, what);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"before the token", [&] { Step(); }},
        {"during the load",
         [&] {
             auto& load = Backend().On("GET gallery-instances").Stall();
             Request(VisitMode::Edit);
             waitFor(load, "the load");
         }},
        {"with pictures in flight",
         [&] {
             auto& pictures = Backend().On("pictures/").Stall();
             Request(VisitMode::Preview);
             waitFor(pictures, "a picture");
         }},
        {"as the room comes in",
         [&] {
             Request(VisitMode::Preview);
             WaitForEvent("GalleryReady");
         }},
        {"while the backpack opens",
         [&] {
             Edit();
             Tap("EditorInventory");
             Step(3);
         }},
        {"with the backpack open",
         [&] {
             Edit();
             Tap("EditorInventory");
             WaitUntilShown("BackpackCell");
         }},
        {"with an item in hand",
         [&] {
             Edit();
             Hold(FindItem(kClock));
             MoveTo(FindItem(kClock).Center() + Point{-100, 0});
         }},
        {"while the host shares",
         [&] {
             Edit();
             Tap("EditorShare");
             WaitForEvent("Share");
         }},
        {"while the avatar is placed",
         [&] {
             Edit();
             ChooseToSave();
         }},
        {"during a save",
         [&] {
             Edit();
             MoveItem(kClock, {-150, 0});
             ChooseToSave();
             auto& upload = Backend().On("images/upload").Stall();
             Tap("SnapshotDone");
             waitFor(upload, "the upload");
         }},
        {"as the save ends",
         [&] {
             Edit();
             ChooseToSave();
             auto& update = Backend().On("PUT gallery-instances").Stall();
             Tap("SnapshotDone");
             waitFor(update, "the update");
         }},
        {"while leaving",
         [&] {
             Preview();
             Tap("PreviewBack");
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        Start();
        reach();
        Stop();
        Backend().Heal();
        EXPECT_EQ(previewAndCount(), fresh)
            << moment << ": " << Describe(Now()) << "\na fresh module: " << Describe(fresh);
    }
}

} // namespace
} // namespace velmora
