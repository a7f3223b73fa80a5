/*
 * Covers dependency injection, first with bare containers and then with scenes whose installers
 * fill a container of their own. A child container looks in its parent for what it does not bind
 * itself, and a scene context does the same with the scene named as its parent. The scene test
 * records its events in a global journal, which has to be cleared before each stage that is
 * compared.
 */
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The virtual base gives Clock a single Object although it has two interfaces, so pointers
// obtained through either can be compared as Object.
struct IClock : virtual Object {};
struct IAlarm : virtual Object {};
struct Clock final : IClock, IAlarm {};
struct Label {
    std::string Text;
};
struct Desk final : virtual Object {
    // Takes its dependencies in each supported form: reference, handle, shared pointer, one chosen
    // by id, and the container that is resolving.
    Desk(IClock& clock, Ref<IAlarm> alarm, std::shared_ptr<Label> label, Named<Label, "Sign"> sign, Container& asked)
        : Same(alarm == &clock), Texts(label->Text + sign.Value.Text), Asked(&asked) {}
    bool Same;
    std::string Texts;
    Container* Asked;
};
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(const Hen&) {}
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, ChildrenShadowTheirParentAndTransientsResolveWhereTheyAreAsked) {
    Container parent;
    parent.Bind<IClock, IAlarm>().To<Clock>();
    parent.Bind<Label>().FromInstance(std::make_shared<Label>(Label{"old"}));
    parent.Bind<Label>().FromInstance(std::make_shared<Label>(Label{"!"})).WithId("Sign");
    parent.Bind<Desk>().To<Desk>().AsTransient();
    Container child(&parent);
    child.Bind<Label>().FromInstance(std::make_shared<Label>(Label{"new"}));

    // The binding of Desk comes from the parent, but its parameters are looked up from the child:
    // "new" hides "old", and "!" is found under its id in the parent.
    Desk& desk = child.Resolve<Desk>();
    EXPECT_TRUE(desk.Same);
    EXPECT_EQ(desk.Texts, "new!");
    EXPECT_EQ(desk.Asked, &child);
    EXPECT_NE(&child.Resolve<Desk>(), &desk);
    EXPECT_EQ(&child.Resolve(TypeId::Of<IAlarm>()), static_cast<Object*>(&parent.Resolve<IClock>()));

    child.Unbind<Label>();
    EXPECT_EQ(child.Resolve<Desk>().Texts, "old!");

    const Ref<Desk> handle = desk;
    child.Release(desk);
    EXPECT_FALSE(handle);
    Step();
}

TEST_F(ContainerTest, ErrorsNameTheChainAndLeaveTheContainerUsable) {
    Container container;
    container.Bind<Hen>().To<Hen>();
    // Each call fails for another reason, and a further binding is added after each failure. The
    // duplicate Egg is reported on resolving, not on binding.
    const auto resolve = [&] { container.Resolve<Hen>(); };
    EXPECT_THAT(resolve, ThrowsMessage<InjectionError>(HasSubstr("No binding: Hen -> Egg")));
    container.Bind<Egg>().To<Egg>();
    EXPECT_THAT(resolve, ThrowsMessage<InjectionError>(HasSubstr("Cycle: Hen -> Egg -> Hen")));
    container.Bind<Egg>().To<Egg>();
    EXPECT_THAT(resolve, ThrowsMessage<InjectionError>(HasSubstr("more than once: Hen -> Egg")));
}

using Journal = std::vector<std::string>;
Journal journal;

struct Early {
    Early() { journal.push_back("eager"); }
    ~Early() { journal.push_back("freed"); }
};

class Tenant final : public Component, public IInjectable {
    void Construct(IClock&) { journal.push_back("injected"); }
    void Inject(Container& container) override { container.Call(this, &Tenant::Construct); }
    void OnCreate() override { journal.push_back("created"); }
    void OnStart() override { journal.push_back("started"); }
    void OnDestroy() override { journal.push_back("destroyed"); }
};
VELMORA_COMPONENT(Tenant);

class ClockInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<IClock>().To<Clock>(); }
};
VELMORA_COMPONENT(ClockInstaller);

class TenantInstaller final : public Installer {
    void Describe(Fields& f) override { f("tenant", _tenant); }
    void InstallBindings(Container& container) override {
        container.Bind<Early>().To<Early>().Eager();
        // One object serves two bindings: the tenant from the scene itself, and a fresh clone per
        // request. The id keeps them from clashing.
        container.Bind<Tenant>().FromInstance(_tenant);
        container.Bind<Tenant>().FromClone(_tenant).AsTransient().WithId("copy");
    }
    Ref<Tenant> _tenant;
};
VELMORA_COMPONENT(TenantInstaller);

TEST_F(ContainerTest, ASceneIsInjectedThenCreatedThenEagerThenStarted) {
    journal.clear();
    MountAssetFile("scenes/house.json", R"({"objects": [{"components": {"SceneContext": {}, "ClockInstaller": {}}}]})");
    MountAssetFile("scenes/top_flat.json", R"({"objects": [{"name": "Tenant", "components": {"Tenant": {}}},
        {"components": {"SceneContext": {"parent": "House"}, "TenantInstaller": {"tenant": "#Tenant"}}}]})");
    // Loaded alone, the scene lacks its parent House and with it the clock that Tenant needs. The
    // failed load must leave no objects behind.
    EXPECT_THROW(LoadScene("TopFlat"), InjectionError);
    EXPECT_TRUE(RootObjects().empty());

    journal.clear();
    LoadScene("House");
    // Additive loading keeps House, whose container supplies the clock.
    Await(LoadSceneAsync("TopFlat", LoadSceneMode::Additive)->Completion);
    Step();
    EXPECT_THAT(journal, ElementsAre("injected", "created", "eager", "started"));

    Container& container = SceneContext::Of("TopFlat").GetContainer();
    Tenant& copy = container.Resolve<Tenant>("copy");
    EXPECT_NE(&copy, &container.Resolve<Tenant>());
    // Removed before the journal is cleared, so that the shutdown below records a single tenant.
    copy.Owner().DestroyImmediate();

    journal.clear();
    StopRuntime();
    // Components go first and the container's instances after them, so OnDestroy can still use
    // what was injected.
    EXPECT_THAT(journal, ElementsAre("destroyed", "freed"));
}

} // namespace
} // namespace velmora::engine
