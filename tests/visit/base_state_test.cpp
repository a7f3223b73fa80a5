/*
 * Turns a simulated screen before, during and after a state's run, and compares the text that the
 * state's hooks and events leave behind. Hooks and event handlers append to one string, so a
 * single comparison checks both which calls came and in what order. Taking the string empties it,
 * so an expectation covers only what happened since the last take.
 */
#include "visit/base_state.h"

#include "core/game/game_controller.h"
#include "support/dialog_test.h"

namespace velmora {
namespace {

class RecordingState final : public BaseState {
public:
    RecordingState(StateServices& services, GameController& owner) : BaseState(services, owner) {
        StartedEvent.Add(this, [this] { _record += "started "; });
        EndedEvent.Add(this, [this] { _record += "ended "; });
    }

    std::string TakeRecord() { return std::exchange(_record, {}); }

private:
    void OnDeviceOrientationChanged(engine::DeviceOrientation) override { _record += "device "; }
    void OnScreenOrientationChanging(engine::ScreenOrientation to) override {
        _record += "to" + engine::EnumName(to) + " ";
    }
    void OnScreenOrientationChanged(engine::ScreenOrientation to) override {
        _record += "in" + engine::EnumName(to) + " ";
    }

    std::string _record;
};

using BaseStateTest = DialogTest;

TEST_F(BaseStateTest, FollowsTheScreenFromItsStartUntilItsEndOrDisposal) {
    const auto turn = [this](int width, int height) {
        SetScreenSize(width, height);
        Step(3);
    };
    RecordingState state(Resolve<StateServices>(), Resolve<GameController>());
    turn(720, 1280);
    Await(state.Start({}));
    // The turn to portrait came before Start, so the portrait pair here comes from starting and
    // not from the turn.
    EXPECT_EQ(state.TakeRecord(), "device toPortrait inPortrait started ");
    turn(1280, 720);
    EXPECT_EQ(state.TakeRecord(), "toLandscapeLeft inLandscapeLeft ");
    Await(state.End({}));
    turn(720, 1280);
    EXPECT_EQ(state.TakeRecord(), "ended ");

    Await(state.Start({}));
    state.TakeRecord();
    // Only the owner is disposed; the state has to follow it.
    Resolve<GameController>().Dispose();
    turn(1280, 720);
    EXPECT_TRUE(state.IsDisposed());
    EXPECT_EQ(state.TakeRecord(), "");
}

} // namespace
} // namespace velmora
