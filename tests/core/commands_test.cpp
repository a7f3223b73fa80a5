/*
 * Exercises the commands that create controllers, clone or fetch actors and load them by key,
 * together with the handle of a loaded asset. The fixture mounts two small templates and binds the
 * actor interface to the component of the first, so that cloning and fetching can be told apart.
 * The failure cases also check what remains afterwards: no parameter binding, no scene object and
 * no second release.
 */
#include "core/assets/asset_loader.h"
#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/game/game_controller.h"
#include "support/core_test.h"
#include "support/failure_text.h"

namespace velmora {

class IBadgeActor : public virtual IActor {};
class BadgeActor final : public BaseActor, public IBadgeActor {};
VELMORA_COMPONENT(BadgeActor);

namespace {

struct Order {
    int Size = 0;
};

// Throws for a negative size, so a test can see what a failing constructor leaves in the
// container.
struct OrderController final : BaseController {
    explicit OrderController(const Order& order) : Size(order.Size) {
        if (Size < 0)
            throw std::range_error("no such size");
    }
    int Size;
};

struct CommandsTest : CoreTest {
    CommandsTest() {
        // "badge" carries the actor and "blank" does not, which gives the loading test an asset
        // that loads but cannot be used.
        engine::MountAssetFile("badge.json", R"({"name": "Badge", "components": {"BadgeActor": {}}})");
        engine::MountAssetFile("blank.json", R"({"name": "Blank"})");
        // Binds the component of the template itself, not a copy. Fetching the actor therefore
        // yields the template, which CheckIsActorValid rejects.
        Container().Bind<IBadgeActor>().FromInstance(engine::LoadTemplate("badge").GetComponent<BadgeActor>());
    }

    IInstantiateActorCommand& Instantiate = Resolve<IInstantiateActorCommand>();
};

TEST_F(CommandsTest, AControllerComesFromTheAskersContainerAndItsParametersAreAlwaysUnbound) {
    engine::Container child(&Container());
    // Bound in the child alone, so the creation below can succeed only if the command uses the
    // container it was resolved from.
    child.Bind<OrderController>().To<OrderController>().AsTransient();
    auto& create = child.Resolve<ICreateControllerCommand>();
    auto& owner = Resolve<GameController>();

    const engine::Ref owned = create.Execute<OrderController>(std::make_shared<Order>(Order{42}), &owner);
    const engine::Ref loose = create.Execute<OrderController>(std::make_shared<Order>(Order{43}));
    EXPECT_THROW(create.Execute<OrderController>(std::make_shared<Order>(Order{-1})), std::range_error);
    // Holds after two successful creations and one that threw, so the parameters are unbound on
    // both paths.
    EXPECT_FALSE(child.HasBinding(engine::TypeId::Of<Order>()));
    // Without parameters the type is looked up as it is bound, which gives the existing
    // GameController. Asking for it as an OrderController fails the cast.
    EXPECT_EQ(&create.Execute<IController>(engine::TypeId::Of<GameController>()), &owner);
    EXPECT_THROW(create.Execute<OrderController>(engine::TypeId::Of<GameController>()), std::bad_cast);

    // Disposing the owner ends the controller it was given but does not free it: its size can
    // still be read until Release empties the reference. The controller without an owner is
    // unaffected.
    owner.Dispose();
    EXPECT_EQ(owned->Size, 42);
    EXPECT_TRUE(owned->IsControllerDead());
    EXPECT_FALSE(loose->IsControllerDead());
    create.Release(*owned);
    EXPECT_FALSE(owned);
}

TEST_F(CommandsTest, InstantiatingClonesWhereGettingAnswersTheBoundObject) {
    const auto first = Instantiate.Execute<IBadgeActor>();
    const auto second = Instantiate.Execute<IBadgeActor>(*first, false);
    // The second clone was given the first as its parent.
    EXPECT_EQ(second->Transform().Parent(), &first->Transform());
    EXPECT_NO_THROW(GetActorCommand::CheckIsActorValid(second));

    const auto bound = Resolve<IGetActorCommand>().Execute<IBadgeActor>();
    EXPECT_EQ(
        FailureText([&] { GetActorCommand::CheckIsActorValid(bound); }),
        "Attempt to catch the actor from the template. Check binding settings. Actor: BadgeActor, Template: Badge");
    EXPECT_THROW(Instantiate.Execute<IBadgeActor>("Other"), engine::InjectionError);
}

TEST_F(CommandsTest, AnActorIsLoadedByKeyAndAFailedLoadLeavesNothingBehind) {
    const auto parent = Await(Instantiate.ExecuteAsync<IBadgeActor>("badge", "Shop", {}));
    const auto child = Await(Instantiate.ExecuteAsync<IBadgeActor>("badge", "Shop", parent, false, {}));
    EXPECT_EQ(child->Transform().Parent(), &parent->Transform());
    // The destroyed parent is used again below, where loading under it has to answer nothing.
    parent->Destroy();
    EXPECT_FALSE(Await(Instantiate.ExecuteAsync<IBadgeActor>("missing", "Shop", {})));
    EXPECT_TRUE(Log.Contains("Actor was not loaded. AssetId: missing, AssetGroup: Shop, ActorType: BadgeActor"));

    const engine::CancellationSource source;
    // Started before the cancel and awaited after it, so the token changes while the load is under
    // way. The result is empty and nothing is thrown.
    const auto cancelled = Instantiate.ExecuteAsync<IBadgeActor>("badge", "Shop", source.Token());
    source.Cancel();
    EXPECT_FALSE(Await(cancelled));
    EXPECT_FALSE(Await(Instantiate.ExecuteAsync<IBadgeActor>("badge", "Shop", parent, false, {})));
    // Here the asset does load, but without the actor, so the call throws instead of answering
    // empty.
    EXPECT_EQ(FailureText([&] { Await(Instantiate.ExecuteAsync<IBadgeActor>("blank", "Shop", {})); }),
              "Couldn't find actor in the loaded object. ActorType:BadgeActor, AssetId:blank, AssetGroup: Shop");
    // Runs a frame before looking for objects left by the failed loads and the destroyed parent.
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("Blank"));
    EXPECT_FALSE(engine::SceneObject::Find("Badge"));
}

TEST_F(CommandsTest, AnAssetHandleReleasesOnce) {
    int releases = 0;
    AssetHandler<Order> handler("order", "Shop", std::make_shared<Order>(Order{42}), [&] { ++releases; });
    EXPECT_EQ(handler.Asset().Size, 42);
    handler.Dispose();
    // The second call must not run the release callback again.
    handler.Dispose();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(FailureText([&] { handler.Asset(); }), "Attempt to get a released asset. Type: T, Id:order, Group: Shop");
}

} // namespace
} // namespace velmora
