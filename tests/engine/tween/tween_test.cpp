/*
 * Drives tweens and sequences frame by frame and checks positions, the order of callbacks and when
 * awaiting tasks finish. Move gives linear motion of the shared Body, so positions follow from the
 * elapsed time at 60 steps a second. Noted records completion and killing in Notes, which shows
 * how a tween ended: both entries for a normal end, just "kill" when stopped, and none when its
 * target is destroyed.
 */
#include "engine/tween/shortcuts.h"

#include "engine/async/frame_loop.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
protected:
    Tween Move(float to, float duration) { return TweenPositionX(Body, to, duration).SetEase(Ease::Linear); }
    float X() const { return Body.Position().x; }
    std::function<void()> Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }
    Tween Noted(const Tween& tween) { return tween.OnComplete(Note("complete")).OnKill(Note("kill")); }

    Transform& Body = SceneObject::Create("Body").Transform();
    std::vector<std::string> Notes;
};

TEST_F(TweenTest, RunsFromWhereItFindsAnInactiveObjectAndEndsExactlyOnTime) {
    Body.Owner().SetActive(false);
    const Tween tween = Noted(Move(0.3f, 0.5f));
    const Task<> done = tween.PlayAsync();
    // The start is read when the tween first runs, not when it is created: halfway from 10.3 to
    // 0.3 is 5.3. Half a second is 30 frames, so frame 29 is still unfinished.
    Body.SetPosition({10.3f, 0, 0});
    Step(15);
    EXPECT_NEAR(X(), 5.3f, 1e-4);
    Step(14);
    EXPECT_FALSE(done.IsFinished());
    Step();
    EXPECT_EQ(X(), 0.3f);
    EXPECT_THAT(Notes, ElementsAre("complete", "kill"));
    EXPECT_TRUE(done.IsFinished());
    EXPECT_FALSE(tween);
    EXPECT_TRUE(tween.PlayAsync().IsFinished());
    EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(TweenTest, EveryWayOfKillingStopsItInPlaceAndReleasesAllWaiters) {
    using Killer = std::function<void(const Tween&, const CancellationSource&)>;
    for (const Killer& kill : std::vector<Killer>{[](const Tween& tween, auto&) { tween.Kill(); },
                                                  [](auto&, const CancellationSource& source) { source.Cancel(); },
                                                  [&](auto&, auto&) { KillTweens(Body); }}) {
        Body.SetPosition({});
        const CancellationSource source;
        const Tween tween = Noted(Sequence::Create().Append(Move(10, 1)));
        const Task<> first = tween.PlayAsync(source.Token()), second = tween.PlayAsync();
        Step(30);
        kill(tween, source);
        EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("kill"));
        // Waiters see success even when the token was cancelled, so code that awaits a tween
        // simply goes on.
        EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
        Step(60);
        EXPECT_NEAR(X(), 5, 1e-4);
    }
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    const Task<> single = Noted(Move(10, 1)).PlayAsync();
    // The inner move would begin after 5 seconds, so here the target dies before that tween has
    // started.
    const Task<> sequence = Noted(Sequence::Create().Insert(5, Noted(Move(10, 1)))).PlayAsync();
    Step();
    Body.Owner().Destroy();
    Step(2);
    EXPECT_TRUE(single.IsFinished() && sequence.IsFinished());
    EXPECT_THAT(Notes, IsEmpty());
    EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(TweenTest, AwaitingWhatTakesNoTimeFinishesInsideTheCall) {
    EXPECT_TRUE(Noted(Sequence::Create().Append(Move(4, 0))).PlayAsync().IsFinished());
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(Notes, ElementsAre("complete", "kill"));
    EXPECT_TRUE(Sequence::Create().PlayAsync().IsFinished());

    const CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(Move(9, 0).PlayAsync(cancelled.Token()).IsFinished());
    // A token cancelled beforehand stops even a move of no length, so the position stays at 4.
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, ASequenceWaitsToBePlayedAndHandsOnItsValuesEvenInOneLongFrame) {
    const Sequence sequence = Sequence::Create();
    // The parts are inserted out of order: 0 to 0.1 s moves to 10, 0.2 to 0.3 s moves back to 0. A
    // single frame of 0.25 s must finish the first before the second reads its start, which puts x
    // halfway, at 5.
    sequence.Insert(0.2f, Move(0, 0.1f)).Insert(0, Move(10, 0.1f).OnComplete(Note("out"))).AppendCallback(Note("end"));
    Step(30);
    EXPECT_EQ(X(), 0);
    sequence.Play();
    RunFrame(0.25f);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_THAT(Notes, ElementsAre("out"));
    Noted(sequence).Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Notes, ElementsAre("out", "end", "complete", "kill"));
}

TEST_F(TweenTest, HalfTurnsKeepSpinningOneWayThroughEndlessLoops) {
    const Sequence spin = Sequence::Create();
    // A half turn is equally short both ways, so the direction has to be kept by the tween. Each
    // round turns 720 degrees in 60 frames, 12 per frame, and 130 frames complete two rounds.
    for (const float degrees : {180, 360, 180, 360})
        spin.Append(TweenLocalRotation(Body, {0, 0, degrees}, 0.25f).SetEase(Ease::Linear));
    spin.SetLoops(Tween::Endless).OnStepComplete(Note("loop")).Play();
    for (int frame = 1; frame <= 130; ++frame) {
        Step();
        ASSERT_NEAR(std::remainder(Body.LocalEulerAngles().z - 12 * frame, 360), 0, 0.1) << frame;
    }
    EXPECT_THAT(Notes, ElementsAre("loop", "loop"));
}

TEST_F(TweenTest, EndlessLoopsOfNoLengthDoNotHang) {
    // One frame holds about 167 rounds of 1e-4 s and millions of 1e-9 s, so running them one by
    // one could stall it.
    for (const float duration : {0.0f, 1e-9f, 1e-4f}) {
        const Tween tween = Sequence::Create().Append(Move(1, duration)).SetLoops(Tween::Endless);
        const Task<> done = tween.PlayAsync();
        Step(3);
        EXPECT_FALSE(done.IsFinished());
        EXPECT_TRUE(std::isfinite(X()));
        tween.Complete();
        EXPECT_TRUE(done.IsFinished());
    }
}

TEST_F(TweenTest, CallbacksMayKillStartAndFail) {
    Tween tween = Move(10, 1);
    tween.OnUpdate([&] {
        tween.Kill();
        // The variable is reassigned while the first tween's own callback is still running. The
        // new tween ends after 6 frames; its failing completion is logged and does not keep the
        // kill callback from running.
        tween = Move(-1, 0.1f).OnComplete([] { throw std::runtime_error("callback"); }).OnKill(Note("kill"));
    });
    Step(10);
    EXPECT_EQ(X(), -1);
    EXPECT_THAT(Notes, ElementsAre("kill"));
    EXPECT_EQ(Log.TakeErrors("callback"), 1);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndLeavesOtherMovementAlone) {
    TweenPunchPosition(Body, {0, 2, 0}, 1);
    float highest = 0, lowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Body is also moved by 1 each frame. Ending at exactly (60, 0, 0) requires the punch to
        // add offsets to the current position and to leave none behind.
        Body.SetPosition(Body.Position() + Vector3(1, 0, 0));
        Step();
        highest = std::max(highest, Body.Position().y);
        lowest = std::min(lowest, Body.Position().y);
    }
    EXPECT_NEAR(highest, 2, 0.05);
    EXPECT_LT(lowest, -1.5);
    EXPECT_EQ(Body.Position(), Vector3(60, 0, 0));
}

} // namespace
} // namespace velmora
