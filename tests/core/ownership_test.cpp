/*
 * Pins the order in which controllers, services and actors cancel their tokens, run their own
 * cleanup and dispose what they own. Hooks and marks append words to one string, and the order of
 * those words is the result under test. The last test follows the result a controller hands to its
 * waiters.
 */
#include "core/ownership/base_actor.h"
#include "core/ownership/base_controller_with_result.h"
#include "core/ownership/base_service.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

struct HookedController final : BaseController {
    void OnDispose() override { Hook(); }
    std::function<void()> Hook = [] {};
};

struct HookedService final : BaseService {
    void OnDispose() override { Hook(); }
    std::function<void()> Hook = [] {};
};

struct PlainActor final : BaseActor {};

// The start lasts until Work is completed, so a test decides whether the result or the end of the
// start comes first.
struct Question final : BaseControllerWithResult<int> {
    using BaseControllerWithResult::Complete;
    engine::Task<> OnStartAsync() override { return Work.GetTask(); }
    engine::CompletionSource<> Work;
};

struct OwnershipTest : EngineTest {
    // A mark adds its name at each disposal rather than once, so owning it twice shows twice in
    // the trace.
    std::shared_ptr<DisposableSource> Mark(std::string name) {
        return std::make_shared<DisposableSource>([this, name] { Trace += name; });
    }
    std::string Trace;
};

TEST_F(OwnershipTest, AControllerCleansUpThenCancelsThenDisposesInOrderEachTime) {
    HookedController owner;
    owner.Hook = [&] { Trace += owner.IsControllerDead() ? "dead " : "alive "; };
    const auto cancelled = owner.DisposeToken().Register([&] { Trace += "cancel "; });
    const auto twice = Mark("A");
    owner.AddOwnership(twice);
    owner.AddOwnership(Mark("B"));
    owner.AddOwnership(twice);

    owner.Dispose();
    // Added after the disposal, C is kept for the next Dispose and not disposed on the spot.
    owner.AddOwnership(Mark("C"));
    EXPECT_EQ(std::exchange(Trace, ""), "alive cancel ABA");

    // The list is still A B A C, since Dispose does not empty it. One removal takes out the first
    // A and leaves B A C.
    owner.RemoveOwnership(twice);
    // With true, the argument is disposed even though it was not in the list.
    owner.RemoveOwnership(Mark("never-added "), true);
    owner.Dispose();
    EXPECT_EQ(Trace, "never-added dead BAC");
}

TEST_F(OwnershipTest, TheWalkSkipsWhatIsGoneSurvivesGrowthAndStopsAtAFailure) {
    HookedController owner, grower, failing;
    // The controller dies at the end of this statement, so the walk meets an entry whose object is
    // gone.
    owner.AddOwnership(*std::make_unique<HookedController>());
    // Entries added in mid-walk can move the list's storage. They land behind B, where the failure
    // keeps the walk from reaching them.
    grower.Hook = [&] {
        for (int added = 0; added < 20; ++added)
            owner.AddOwnership(Mark("late"));
    };
    failing.Hook = [] { throw std::runtime_error("broken"); };
    owner.AddOwnership(grower);
    owner.AddOwnership(Mark("A"));
    owner.AddOwnership(failing);
    owner.AddOwnership(Mark("B"));

    EXPECT_THROW(owner.Dispose(), std::runtime_error);
    EXPECT_EQ(Trace, "A");
}

TEST_F(OwnershipTest, AnActorDisposesWhatItOwnsWhenItsObjectGoesEvenIfNeverActive) {
    engine::SceneObject& parent = Spawn(R"({"active": false, "children": [{}]})");
    const engine::Ref actor = parent.Transform().Child(0).Owner().AddComponent<PlainActor>();
    actor->AddOwnership(Mark("A"));
    actor->SetActive(true);
    EXPECT_FALSE(actor->IsActive());

    parent.Destroy();
    // Destroy takes effect in the next step, not inside the call.
    EXPECT_EQ(Trace, "");
    Step();
    EXPECT_EQ(Trace, "A");
    EXPECT_FALSE(actor);
}

TEST_F(OwnershipTest, AServiceCancelsBeforeItCleansUp) {
    HookedService service;
    // Taken before the disposal, because asking a disposed service for its token throws.
    const engine::CancellationToken token = service.DisposableToken();
    service.Hook = [&] { Trace += token.IsCanceled() ? "cancelled " : "running "; };
    service.Dispose();
    service.Dispose();
    EXPECT_EQ(Trace, "cancelled cancelled ");
    EXPECT_THROW(service.DisposableToken(), engine::InvalidOperation);
}

TEST_F(OwnershipTest, EveryWaiterGetsTheFirstResultOrTheDefaultAfterACancelledStart) {
    Question answered;
    const auto first = answered.GetResultAsync({});
    answered.Complete(7);
    answered.Complete(8);
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(answered.GetResultAsync({}).Result(), 7);

    Question dropped;
    const auto waiting = dropped.GetResultAsync({});
    dropped.Dispose();
    // Disposing does not release the waiter: it is held until the start ends and then gets 0, the
    // default int.
    EXPECT_FALSE(waiting.IsFinished());
    dropped.Work.TrySetResult();
    EXPECT_EQ(waiting.Result(), 0);
    dropped.GetResultAsync({}).Forget();
    EXPECT_EQ(Log.TakeErrors("Attempt to get result from the disposed controller."), 1);
}

} // namespace
} // namespace velmora
