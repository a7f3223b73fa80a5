/*
 * Checks when the panel lock tells the HUD to hide and show, by letting both events write into one
 * string and counting how often a claimant is popped.
 */
#include "core/panel_lock.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Claimant final : ILockPanelItem {
    int Popped = 0;

    void ItemPopped() override { ++Popped; }
};

class PanelLock : public testing::Test, public virtual engine::Object {
protected:
    PanelLock() {
        Lock.OnStackNotEmpty.Add(this, [this] { Hud += "hide "; });
        Lock.StackEmpty.Add(this, [this] { Hud += "show "; });
    }

    PanelLockManager Lock;
    Claimant Chat, Backpack;
    std::string Hud;
};

TEST_F(PanelLock, HidesForTheFirstClaimAndShowsAfterTheLast) {
    Lock.RemoveFromStack(Chat);
    Lock.AddToStack(Chat);
    // A second claim by Chat adds nothing, so the one removal below is enough to drop it.
    Lock.AddToStack(Chat);
    Lock.AddToStack(Backpack);
    Lock.RemoveFromStack(Chat);
    EXPECT_EQ(Hud, "hide ");
    Lock.RemoveFromStack(Backpack);
    // Asked on an empty stack, it raises the empty event again, hence the second show.
    Lock.CheckIfEmpty();
    Lock.AddToStack(Chat);
    EXPECT_EQ(Hud, "hide show show hide ");
    EXPECT_EQ(Chat.Popped, 1);
}

TEST_F(PanelLock, NeitherAClaimantThatIsGoneNorOneFromBeforeAResetHoldsIt) {
    Lock.AddToStack(std::make_unique<Claimant>().get());
    Lock.CheckIfEmpty();
    Lock.AddToStack(Chat);
    // The reset raises no show, and the next claim is answered by the handler added after it, not
    // by the first one.
    Lock.ClearPanelStack();
    Lock.OnStackNotEmpty.Add(this, [this] { Hud += "again"; });
    Lock.AddToStack(Chat);
    EXPECT_EQ(Hud, "hide show hide again");
}

} // namespace
} // namespace velmora
