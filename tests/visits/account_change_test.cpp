#include "engine/inject/scene_context.h"
#include "purchase/wallet_controller.h"
#include "sandbox/backend/credentials.h"
#include "support/visit_test.h"

namespace velmora {
namespace {

// What the module reads of the signed-in player, and keeps.
constexpr const char* kSneakers = "GET marketplace/api/users/me/sneakers?";
constexpr const char* kGalleries = "GET avatars/api/users/me/gallery-instances";
constexpr const char* kPlayer = "GET friends/api/player/me";

/// Mika edits her gallery, looks into her backpack and leaves; then the host signs somebody in on the same module.
/// Mika has 2,500 gold and 18,400 coins, Noor 150 and 5,200.
class AccountChangeTest : public VisitTest {
protected:
    struct Reads {
        int Sneakers = 0, Galleries = 0, Player = 0;

        bool operator==(const Reads&) const = default;
        friend void PrintTo(const Reads& reads, std::ostream* out) {
            *out << fmt::format("sneakers {}, galleries {}, player {}", reads.Sneakers, reads.Galleries, reads.Player);
        }
    };

    Reads Counted() { return {Backend().Count(kSneakers), Backend().Count(kGalleries), Backend().Count(kPlayer)}; }

    /// Answers what her visit read.
    Reads MikasVisit() {
        Edit("mika");
        OpenBackpack();
        EXPECT_TRUE(ShowsOnlySneakersOf("mika"));
        CloseBackpack();
        Leave();
        WaitForBalances(2500, 18400);
        const Reads reads = Counted();
        Backend().ForgetRequests();
        return reads;
    }

    void Leave() {
        Tap("EditorBack");
        Tap("ExitDiscard");
        WaitForEvent("ExitGallery");
    }

    /// The items of the cells on the backpack's page; cells are named "<index>_<item id>".
    std::vector<std::string> CellItems() {
        std::vector<std::string> ids;
        for (const SeenObject& cell : FindAll("BackpackCell")) {
            const size_t end = cell.Path.rfind("/Face/");
            const size_t begin = cell.Path.find('_', cell.Path.rfind('/', end - 1)) + 1;
            ids.push_back(cell.Path.substr(begin, end - begin));
        }
        return ids;
    }
    /// The backpack opens on the sneakers.
    testing::AssertionResult ShowsOnlySneakersOf(const std::string& player) {
        const std::vector<std::string> ids = CellItems();
        if (ids.empty())
            return testing::AssertionFailure() << "the backpack shows no sneaker";
        for (const std::string& id : ids)
            if (!id.starts_with(player + "-"))
                return testing::AssertionFailure() << "the backpack of " << player << " shows " << id;
        return testing::AssertionSuccess();
    }

    /// Puts the first sneaker of the open backpack on the floor, and answers its id.
    std::string PlaceFirstSneaker() {
        const std::string sneaker = CellItems().front();
        Tap("BackpackCell");
        Settle();
        if (IsShown("BackpackClose"))
            Tap("BackpackCell");
        WaitUntilShown("BackpackDrop");
        Tap(Point{640, 670});
        StepUntil([&] { return HasItem(sneaker); }, sneaker + " in the room");
        WaitUntilShown("EditorBack");
        Settle();
        return sneaker;
    }

    WalletController& Wallet() {
        return engine::SceneContext::Of("Bootstrap").GetContainer().Resolve<WalletController>();
    }
    void WaitForBalances(int64_t gold, int64_t coins) {
        StepUntil([&] { return Wallet().VelmoraGold() == gold && Wallet().Velmora() == coins; },
                  fmt::format("the balances {} gold and {} coins", gold, coins));
    }
};

TEST_F(AccountChangeTest, AnotherPlayerFindsOnlyWhatIsTheirs) {
    const Reads mikas = MikasVisit();
    ASSERT_GT(mikas.Sneakers, 0);
    ASSERT_GT(mikas.Player, 0);

    Edit("noor");
    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("noor"));
    WaitForBalances(150, 5200);
    // Her sneakers take fewer pages than Mika's.
    EXPECT_GT(Counted().Sneakers, 0);
    EXPECT_EQ(Counted().Galleries, mikas.Galleries);
    EXPECT_EQ(Counted().Player, mikas.Player);

    // She puts the first sneaker that her backpack offers on the floor, and saves.
    const std::string sneaker = PlaceFirstSneaker();
    SaveAndLeave();
    const auto stored = StoredItems("gallery-noor");
    EXPECT_TRUE(stored.contains(sneaker));
    for (const auto& [id, record] : stored)
        EXPECT_FALSE(id.starts_with("mika-")) << id;
}

TEST_F(AccountChangeTest, ATokenRefreshedForTheSamePlayerKeepsWhatWasRead) {
    MikasVisit();
    Backend().Keys().Expire("mika");
    Edit("mika");
    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("mika"));
    EXPECT_EQ(Counted(), Reads());
    EXPECT_EQ(Wallet().VelmoraGold(), 2500);
}

TEST_F(AccountChangeTest, AnotherBackendCountsAsAnotherAccount) {
    const Reads mikas = MikasVisit();
    Backend().RestartOnAnotherPort();
    Backend().ForgetRequests();
    Edit("mika");
    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("mika"));
    WaitForBalances(2500, 18400);
    EXPECT_EQ(Counted(), mikas) << "read from the new backend, against what the first one was asked";
}

TEST_F(AccountChangeTest, WhatWasAskedForTheFirstPlayerIsNotKeptForTheNext) {
    // Mika's record and her sneakers are still on their way when the host signs Noor in and opens her gallery.
    auto& player = Backend().On(kPlayer).Once().Stall();
    auto& sneakers = Backend().On(kSneakers).Once().Stall();
    Edit("mika");
    Tap("EditorInventory");
    StepUntil([&] { return player.Hits() == 1 && sneakers.Hits() == 1; }, "Mika's reads held");
    Edit("noor");
    player.Release();
    sneakers.Release();

    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("noor"));
    WaitForBalances(150, 5200);
    StepUntil([&] { return Backend().Count(kPlayer) == 2; }, "Noor's record read");
    Settle();
    EXPECT_EQ(Wallet().VelmoraGold(), 150) << "Mika's record came last";
}

TEST_F(AccountChangeTest, ABackpackWhoseReadTheChangeOfAccountCutShortLetsThePlayerOut) {
    // Mika's sneakers are on their way to her backpack when the host signs Noor in; her visit goes on.
    auto& sneakers = Backend().On(kSneakers).Once().Stall();
    Edit("mika");
    Tap("EditorInventory");
    StepUntil([&] { return sneakers.Hits() == 1; }, "Mika's sneakers held");
    SignIn(Backend(), "noor");
    Settle();
    sneakers.Release();

    Settle();
    EXPECT_FALSE(IsShown("BackpackCell"));
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
}

TEST_F(AccountChangeTest, AnEditOffersOnlyWhatItsOwnerHas) {
    // Mika puts one of her sneakers in her room.
    Edit("mika");
    OpenBackpack();
    const std::string hers = PlaceFirstSneaker();

    // The host signs Noor in while Mika's visit goes on: the backpack offers nothing, and lets Mika out.
    SignIn(Backend(), "noor");
    Settle();
    Tap("EditorInventory");
    Settle();
    EXPECT_TRUE(CellItems().empty()) << "Mika's room is offered " << CellItems().front();
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");

    // Mika signs in again: her backpack is hers again, and the backend takes her edit.
    SignIn(Backend(), "mika");
    Settle();
    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("mika"));
    CloseBackpack();
    SaveAndLeave();
    const auto stored = StoredItems("gallery-mika");
    EXPECT_TRUE(stored.contains(hers));
    for (const auto& [id, record] : stored)
        EXPECT_TRUE(id.starts_with("mika-")) << id;
}

TEST_F(AccountChangeTest, ATokenThatFollowsTheRequestForItsPlayersRoomOpensTheirBackpack) {
    // The host asks for Noor's room while Mika is still signed in, and signs Noor in while the room is on its way.
    MikasVisit();
    auto& room = Backend().On("GET avatars/api/users/noor/gallery-instances").Once().Stall();
    Post(sandbox::GalleryRequestMessage({.Mode = VisitMode::Edit, .UserId = "noor", .ChatKey = Backend().ChatKey()}));
    StepUntil([&] { return room.Hits() == 1; }, "Noor's room held");
    SignIn(Backend(), "noor");
    Settle();
    room.Release();
    WaitForEvent("GalleryReady");
    Settle();
    if (IsShown("IntroductionClose")) {
        Tap("IntroductionClose");
        Tap("GuidesClose");
        WaitUntilHidden("GuidesClose");
    }
    OpenBackpack();
    EXPECT_TRUE(ShowsOnlySneakersOf("noor"));
}

TEST_F(AccountChangeTest, AChatAskedForByOnePlayerIsJoinedAsThatPlayer) {
    // Mika's channel is on its way when the host signs Sam in; her visit of Noor's gallery goes on with its chat.
    auto& channel = Backend().On("POST friends/api/channel").Once().Stall();
    Preview("noor");
    StepUntil([&] { return channel.Hits() == 1; }, "Mika's channel held");
    SignIn(Backend(), "sam");
    Settle();
    channel.Release();
    WaitUntilShown("PreviewChat");
    for (const std::string& refusal : Backend().Refusals())
        ADD_FAILURE() << refusal;
}

} // namespace
} // namespace velmora
