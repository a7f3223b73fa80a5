/*
 * Spawns small object trees from JSON templates, steps frames and checks how hooks, references,
 * routines, transforms and template merging behave. Probe appends its hooks to the shared journal
 * under its owner's name, and lets a test run code from inside an update or a disable. The journal
 * is emptied before each test and by TakeJournal, so each check sees the hooks since the last one.
 */
#include "engine/async/wait.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

std::string journal;

class Probe final : public Component {
public:
    Ref<Probe> Other;
    std::vector<Ref<engine::Transform>> Marks;
    Color Tint;
    int Updates = 0, Ticks = 0;
    std::function<void()> WhenUpdated, WhenDisabled;

    void Describe(Fields& f) override { f.Optional("other", Other)("marks", Marks)("tint", Tint); }

    Routine Tick() {
        while (true) {
            ++Ticks;
            co_await NextFrame();
        }
    }

private:
    void Note(const char* hook) { journal += Owner().Name() + hook + " "; }
    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnStart() override { Note(".start"); }
    void OnUpdate() override {
        // The callback may destroy this very component, and the increment after it still writes to
        // a member, so the object's storage has to outlast the hook.
        if (WhenUpdated)
            WhenUpdated();
        ++Updates;
    }
    void OnDisable() override {
        Note(".disable");
        if (WhenDisabled)
            WhenDisabled();
    }
    void OnDestroy() override { Note(".destroy"); }
};
VELMORA_COMPONENT(Probe);

class Follower final : public Component {
    void Describe(Fields& f) override { f("target", _target); }
    Ref<Probe> _target;
};
VELMORA_COMPONENT(Follower);

// "#B" names an object of the same template, and a bare "#" the object that holds the reference. A
// and B point at each other, so neither can be fully resolved before the other exists.
constexpr auto Family = R"({"name": "A", "components": {"Probe": {"other": "#B", "marks": ["#", "#C"]}}, "children": [
    {"name": "B", "components": {"Probe": {"other": "#A"}}},
    {"name": "C", "active": false, "components": {"Probe": {}}}]})";

class SceneObjectTest : public EngineTest {
protected:
    void SetUp() override { journal.clear(); }
    static std::string TakeJournal() { return std::exchange(journal, ""); }
};

TEST_F(SceneObjectTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> object = Spawn(Family);
    EXPECT_EQ(TakeJournal(), "B.create A.create A.enable B.enable ");
    Step(2);
    object->SetActive(false);
    Step();
    object->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), "A.start B.start A.disable B.disable A.enable B.enable ");
    // Two updates before the deactivation and one after it make 3; the step in between adds none.
    // Enabling again does not repeat the start hook either.
    EXPECT_EQ(object->GetComponent<Probe>()->Updates, 3);

    object->Destroy();
    // The second call must add nothing: each hook appears once below. The reference stays valid
    // until the step has ended the frame; after that, using it throws.
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    EXPECT_EQ(TakeJournal(), "A.disable B.disable A.destroy B.destroy C.destroy ");
    EXPECT_THROW(object->Name(), MissingObject);
}

TEST_F(SceneObjectTest, AComponentMayDestroyItselfAndAChildMayBeRescuedWhileItsParentIsDisabled) {
    SceneObject& object = Spawn(Family);
    const Ref<Probe> parent = object.GetComponent<Probe>(), child = parent->Other;
    // The parent's disable hook runs while the child is still attached, so detaching it here takes
    // it out of the tree before destruction reaches it.
    parent->WhenDisabled = [&] { child->Transform().SetParent(nullptr); };
    parent->WhenUpdated = [&] { object.DestroyImmediate(); };
    Step();
    EXPECT_FALSE(parent);
    ASSERT_TRUE(child && child->IsActiveAndEnabled());

    const Ref<SceneObject> rescued = child->Owner();
    child->WhenUpdated = [&] { child->DestroyComponent(); };
    Step();
    EXPECT_FALSE(child || rescued->GetComponent<Probe>());
}

TEST_F(SceneObjectTest, ClonesPointAtTheirOwnInsides) {
    SceneObject& original = Spawn(Family);
    Probe& outsider = SceneObject::Create("Outsider").AddComponent<Probe>();
    // B's reference now leaves the tree. Cloning redirects references to objects inside the copied
    // tree, such as the marks, but keeps one to an outside object.
    original.RequireComponent<Probe>().Other->Other = outsider;

    const Ref<Probe> clone = Instantiate(original.GetComponent<Probe>());
    EXPECT_EQ(clone->Other->Transform().Parent(), &clone->Transform());
    EXPECT_EQ(clone->Marks[0].Get(), &clone->Transform());
    EXPECT_EQ(clone->Marks[1].Get(), clone->Transform().FindChild("C"));
    EXPECT_EQ(clone->Other->Other.Get(), &outsider);
}

TEST_F(SceneObjectTest, ARoutineStopsForGoodWithItsObjectsActivity) {
    Probe& probe = SceneObject::Create("P").AddComponent<Probe>();
    const Routine routine = probe.Tick();
    Step();
    // Deactivation ends the routine instead of pausing it: reactivating the object does not resume
    // it, and no coroutine may be left suspended.
    probe.Owner().SetActive(false);
    probe.Tick();
    probe.Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(probe.Ticks, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(TaskState::SuspendedCount(), 0);
}

TEST_F(SceneObjectTest, KeepingTheWorldPlaceWorksUnderAFlatParent) {
    Transform& parent = Spawn(R"({"position": [1, 2], "rotation": [0, 0, 90], "scale": [2, 2, 0]})").Transform();
    Transform& child = Spawn(R"({"position": [1, 4]})").Transform();
    // The world offset (0, 2) turned back by 90 degrees is (2, 0), and divided by the scale of 2
    // gives the local (1, 0). The parent's z scale of 0 has no inverse, so local z must come out
    // as 0 and the z scale as 1.
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Position(), Vector3(1, 4, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(child.LocalEulerAngles().z, 270);
    EXPECT_THROW(parent.SetParent(&child), InvalidOperation);
}

TEST_F(SceneObjectTest, RectsFollowTheirParent) {
    RectTransform& parent = Spawn(R"({"rect": {"anchor": [0, 0], "size": [400, 200]}, "children": [
        {"rect": {"inset": [10, 20, 30, 40]}},
        {"rect": {"anchor": [1, 1], "position": [-10, -10], "size": [50, 50]}}]})")
                                .RectTransform();
    parent.SetSize({600, 300});
    RectTransform &stretched = *parent.Child(0).AsRect(), &corner = *parent.Child(1).AsRect();
    // Insets of 10 and 30 leave 560 of 600 across, and 20 and 40 leave 240 of 300. The corner
    // keeps its size and its distance from the far corner: 600 - 10 - 50 = 540 and 300 - 10 - 50 =
    // 240.
    EXPECT_EQ(stretched.WorldRect(), (Rect{10, 20, 560, 240}));
    EXPECT_EQ(corner.WorldRect(), (Rect{540, 240, 50, 50}));
    corner.SetPosition({500, 100, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-100, -200));
}

TEST_F(SceneObjectTest, TemplatesReuseOneAnotherAndTheTheme) {
    MountAssetFile("family.json", Family);
    // Own keys are laid over the used template: the root is renamed, D joins the children, null
    // removes C, and Probe keeps its inherited "other". B must be pointed at "#Z", as no object is
    // called A now.
    SceneObject& object = Spawn(R"({"use": "family", "name": "Z", "children": [{"name": "D"}],
        "components": {"Probe": {"tint": ["$accent", 0.5], "marks": ["#D"]}},
        "set": {"C": null, "B": {"components": {"Probe": {"other": "#Z"}}}}})");
    Probe& probe = object.RequireComponent<Probe>();
    EXPECT_EQ(probe.Tint, Color::Parse("#FF5A36")->WithAlpha(0.5f));
    EXPECT_EQ(probe.Other->Other.Get(), &probe);
    EXPECT_EQ(object.Transform().Child(1).Owner().Name(), "D");
}

TEST_F(SceneObjectTest, ABadTemplateNamesItsFileAndPlaceAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "colour": 1}]})", "in bad: A/B.colour: unknown key"},
        {R"({"name": "A", "components": {"Probe": {"tnit": 1}}})", "in bad: A.Probe.tnit: unknown key"},
        {R"({"name": "A", "components": {"Follower": {}}})", "in bad: A.Follower.target: must be set"},
        {R"({"name": "A", "components": {"Follower": {"target": "#B"}}})", "there is no object #B"},
        {R"({"name": "A", "components": {"Follower": {"target": "#"}}})", "A has no Probe"},
        {R"({"name": "A", "components": {"Follower": {"target": "bad"}}})", "bad refers to itself"},
        {R"({"name": "A", "components": {"Nothing": {}}})", "A.components.Nothing: no component type"},
        {R"({"use": "bad"})", "bad uses itself"},
        {R"({"name": )", "in bad: malformed JSON"},
    };
    for (const auto& [json, message] : cases) {
        MountAssetFile("bad.json", json);
        EXPECT_THAT([] { LoadTemplate("bad"); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
    EXPECT_EQ(SceneObjectCount(), 0);
    EXPECT_EQ(journal, "");
}

} // namespace
} // namespace velmora::engine
