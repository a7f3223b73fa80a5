/*
 * Checks how touches become enter, down, up, click, drag and select calls on canvas components.
 * Probe components append the object's name and the call to one global string through Hear, and
 * TakeHeard hands that string over and empties it, so an expectation covers what came since the
 * last take. The later tests turn to buttons, toggles and sliders and check their clicks, events
 * and values.
 */
#include "engine/canvas/pointer.h"

#include "engine/base/global.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/touch_gate.h"
#include "support/canvas_test.h"

namespace velmora::engine {
namespace {

using enum TouchPhase;

struct Heard {
    std::string Events;
};

void Hear(const Component& component, const std::string& event) {
    Global<Heard>().Events += component.Owner().Name() + "." + event + " ";
}

/// With "catches" it takes over the release of a finger that enters it, as a drop area does.
class PointerProbe final : public Component,
                           public IPointerHoverHandler,
                           public IPointerPressHandler,
                           public IPointerClickHandler,
                           public ISelectHandler {
public:
    void Describe(Fields& f) override { f("catches", _catches); }
    void OnPointerEnter(PointerEvent& event) override {
        Hear(*this, "enter");
        // Remembers whom the press belonged to, so that a release or an exit can hand it back.
        if (_catches)
            _previous = std::exchange(event.PressTarget, Owner());
    }
    void OnPointerExit(PointerEvent& event) override { GiveBack(event, "exit"); }
    void OnPointerDown(PointerEvent&) override { Hear(*this, "down"); }
    void OnPointerUp(PointerEvent& event) override { GiveBack(event, "up"); }
    void OnPointerClick(PointerEvent&) override { Hear(*this, "click"); }
    void OnSelect() override { Hear(*this, "select"); }
    void OnDeselect() override { Hear(*this, "deselect"); }

private:
    void GiveBack(PointerEvent& event, const std::string& name) {
        // Runs on up and again on exit when a finger is released here; the second run writes the
        // same target again.
        Hear(*this, name);
        if (_catches)
            event.PressTarget = _previous;
    }

    bool _catches = false;
    Ref<SceneObject> _previous;
};
VELMORA_COMPONENT(PointerProbe);

class DragProbe final : public Component, public IDragHandler {
    void OnBeginDrag(PointerEvent&) override { Hear(*this, "begin"); }
    void OnEndDrag(PointerEvent&) override { Hear(*this, "end"); }
};
VELMORA_COMPONENT(DragProbe);

class PointerTest : public CanvasTest {
protected:
    static std::string TakeHeard() { return std::exchange(Global<Heard>().Events, {}); }
};

TEST_F(PointerTest, ADropAreaTellsADropFromATapAndFromACancelledTouch) {
    SpawnCanvas(R"({"name": "Drop", "rect": {"anchor": 0, "size": 100},
                    "components": {"Image": {}, "PointerProbe": {"catches": true}}})");
    // The press starts outside, so Drop hears the release without a down or a click.
    Flick({500, 500}, {50, 50});
    EXPECT_EQ(TakeHeard(), "Drop.enter Drop.up Drop.exit ");
    Tap("Drop");
    EXPECT_EQ(TakeHeard(), "Drop.enter Drop.down Drop.up Drop.click Drop.exit ");
    Pull({500, 500}, {50, 50});
    // A cancelled touch leaves without an up, which tells it from a drop.
    Touch(Cancelled, {50, 50});
    EXPECT_EQ(TakeHeard(), "Drop.enter Drop.exit ");

    Touch(Began, {150, 50});
    // The finger rests while the object moves under it, and that alone must raise an enter.
    Named("Drop").RectTransform().SetAnchoredPosition({100, 0});
    Step();
    EXPECT_EQ(TakeHeard(), "Drop.enter ");
}

TEST_F(PointerTest, AShutGateLetsTouchesThroughToWhatLiesBeneathUntilItOpensUnderAFinger) {
    SpawnCanvas(R"({"name": "Floor", "rect": {}, "components": {"Image": {}, "PointerProbe": {}}},
                   {"name": "Drop", "rect": {"anchor": 0, "size": 100},
                    "components": {"Image": {}, "PointerProbe": {"catches": true}, "TouchGate": {}},
                    "children": [{"name": "Icon", "rect": {"size": 40}, "components": {"Image": {}}}]})");
    // The rule reads this flag by reference, so changing it is enough for the next frame to see
    // the gate open.
    bool isShut = true;
    Get<TouchGate>("Drop").SetRule([&] { return !isShut; });
    // Icon lies inside the gated object, so it is passed over along with it.
    Tap("Icon");
    EXPECT_EQ(TakeHeard(), "Floor.enter Floor.down Floor.up Floor.click Floor.exit ");

    // A finger that came down through the gate meets it as soon as it opens, and is caught there.
    Touch(Began, {50, 50});
    EXPECT_EQ(TakeHeard(), "Floor.enter Floor.down ");
    isShut = false;
    Step();
    EXPECT_EQ(TakeHeard(), "Floor.exit Drop.enter ");
    Touch(Ended, {50, 50});
    // Floor heard the down, but the release goes to Drop, which took over the press on entering.
    // Floor gets no up.
    EXPECT_EQ(TakeHeard(), "Drop.up Drop.exit ");
}

TEST_F(PointerTest, ADragReleasesThePressedRowAndAWobbleDoesNot) {
    SpawnCanvas(R"({"name": "List", "rect": {}, "components": {"DragProbe": [{}, {}]}, "children": [
        {"name": "Row", "rect": {}, "components": {"PointerProbe": {}}, "children": [
            {"rect": {}, "components": {"Image": {}}}]}]})");
    // 4 across and 3 up is a move of 5 units, too short for a drag, so the click still comes.
    Flick({100, 100}, {104, 103});
    EXPECT_EQ(TakeHeard(), "Row.enter Row.down Row.up Row.click Row.exit ");
    // List carries two drag probes, hence the doubled calls. The row is released as the drag
    // begins, and no click follows.
    Flick({100, 100}, {100, 200});
    EXPECT_EQ(TakeHeard(), "Row.enter Row.down List.begin List.begin Row.up List.end List.end Row.exit ");
}

TEST_F(PointerTest, APressElsewhereDeselectsBeforeAnythingElseHappens) {
    SpawnCanvas(R"({"name": "A", "rect": {"anchor": 0, "size": 100}, "components": {"PointerProbe": {}, "Button": {}}},
                   {"name": "B", "rect": {"anchor": 1, "size": 100}, "components": {"PointerProbe": {}, "Button": {}}})");
    Tap("A");
    // Drops what the first tap raised, its select included; the second tap finds A still selected
    // and raises none.
    TakeHeard();
    Tap("A");
    EXPECT_EQ(TakeHeard(), "A.enter A.down A.up A.click A.exit ");
    Tap("B");
    // Hovering is not a press, so B.enter comes before A.deselect.
    EXPECT_EQ(TakeHeard(), "B.enter A.deselect B.down B.select B.up B.click B.exit ");
    Tap({500, 500});
    EXPECT_EQ(TakeHeard(), "B.deselect ");
}

TEST_F(PointerTest, AButtonShowsItsPressAndClicksOnlyWhenItMay) {
    SpawnCanvas(R"({"name": "Button", "rect": {"anchor": 0, "size": 100},
                    "components": {"Image": {}, "CanvasGroup": {}, "Button": {"touchPadding": 20}}})");
    Button& button = Get<Button>("Button");
    int clicks = 0;
    button.ClickEvent.Add(this, [&] { ++clicks; });

    // 10 units outside the right edge, within the touch padding of 20.
    Touch(Began, {110, 50});
    EXPECT_LT(PixelAt(50, 50).R, 230);
    Touch(Ended, {110, 50});
    // Gives the press tint time to fade before the pixel is compared with plain white.
    StepSeconds(0.3f);
    EXPECT_THAT(PixelAt(50, 50), IsColor(255, 255, 255));
    EXPECT_EQ(clicks, 1);

    Flick({50, 50}, {300, 50});
    Get<CanvasGroup>("Button").SetInteractable(false);
    Tap("Button");
    // Restored before the button is switched off, so that the two switches are tried one at a
    // time.
    Get<CanvasGroup>("Button").SetInteractable(true);
    button.SetInteractable(false);
    Tap("Button");
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(true);
    // Added after the counter, which therefore still counts this click. The button reference
    // dangles once it has run, and the frames that follow must pass without the object.
    button.ClickEvent.Add(this, [&] { button.Owner().DestroyImmediate(); });
    Tap("Button");
    Step(20);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AToggleGroupKeepsAtMostOneOn) {
    SpawnCanvas(R"({"name": "Tabs", "rect": {}, "components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "rect": {"anchor": 0, "size": 100}, "components": {"Toggle": {"group": "#Tabs"}}},
        {"name": "B", "rect": {"anchor": 1, "size": 100}, "components": {"Toggle": {"group": "#Tabs"}}}]})");
    for (Toggle* tab : {&Get<Toggle>("A"), &Get<Toggle>("B")})
        tab->ValueChangedEvent.Add(this, [tab](bool on) { Hear(*tab, on ? "on" : "off"); });
    Tap("A");
    // Turns A off again: the group accepts having none on.
    Tap("A");
    Get<Toggle>("B").SetOn(true);
    Get<Toggle>("B").SetOn(false);
    Step();
    EXPECT_EQ(TakeHeard(), "A.on A.off B.on B.off ");
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsLimits) {
    SpawnCanvas(R"({"name": "Slider", "rect": {"anchor": 0, "size": [400, 40]},
        "components": {"Slider": {"min": 10, "max": 20, "fill": "#Fill"}}, "children": [{"name": "Fill", "rect": {}}]})");
    Tap({100, 20});
    // A quarter of the way along 400 units: 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(Get<Slider>("Slider").Value(), 12.5f);
    EXPECT_THAT(ScreenRect("Fill"), IsRect(0, 0, 100, 40));
    // The finger ends past the right end and far above, yet the drag goes on and the value stops
    // at the maximum.
    Flick({100, 20}, {900, 300});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 20);
    Get<Slider>("Slider").SetValue(-3);
    EXPECT_EQ(Get<Slider>("Slider").Value(), 10);
}

} // namespace
} // namespace velmora::engine
