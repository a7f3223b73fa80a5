/*
 * Drives a text field through queued touches, keys and text, and checks the text, the caret, the
 * on-screen keyboard and the order of its events. The fixture stands in for the platform's
 * keyboard with a flag and records what the field raises as words in Heard. The helpers queue
 * their input and then step one frame, so its effect is visible when they return.
 */
#include "engine/canvas/input_field.h"

#include "engine/base/platform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

using testing::ElementsAre;

class InputFieldTest : public EngineTest {
protected:
    InputFieldTest() {
        Host().ShowKeyboard = [this](bool show) { KeyboardShown = show; };
        Host().IsKeyboardVisible = [this] { return KeyboardShown; };
        Field =
            Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [{"use": "views/common/input_field"}]})")
                .GetComponentInChildren<InputField>();
        const std::pair<Event<std::string>*, std::string> events[] = {{&Field->ValueChangedEvent, "changed "},
                                                                      {&Field->SelectEvent, "select "},
                                                                      {&Field->SubmitEvent, "submit "},
                                                                      {&Field->EndEditEvent, "end "},
                                                                      {&Field->DeselectEvent, "deselect "}};
        // The prefix is copied into the handler, because the table of events ends with the
        // constructor.
        for (const auto& [event, name] : events)
            event->Add(this, [this, prefix = name](const std::string& text) { Heard.push_back(prefix + text); });
        Step();
    }

    void Tap(Vector2 position) {
        Global<Input>().QueueTouch({0, TouchPhase::Began, position});
        Global<Input>().QueueTouch({0, TouchPhase::Ended, position});
        Step();
    }
    void TapField() { Tap({800, 360}); }
    void Type(std::string text) {
        Global<Input>().QueueText(std::move(text));
        Step();
    }
    void Press(Key key) {
        Global<Input>().QueueKey(key);
        Step();
    }
    Ref<Graphic> Caret() const { return SceneObject::Find("Caret")->GetComponent<Graphic>(); }

    Ref<InputField> Field;
    bool KeyboardShown = false;
    std::vector<std::string> Heard;
};

TEST_F(InputFieldTest, EditsFromATapUntilEnter) {
    Type("unheard");
    EXPECT_TRUE(Field->Placeholder()->IsEnabled());
    EXPECT_FALSE(Caret()->IsEnabled());

    TapField();
    Type("hi");
    EXPECT_TRUE(KeyboardShown);
    EXPECT_TRUE(Caret()->IsEnabled());
    EXPECT_FALSE(Field->Placeholder()->IsEnabled());

    Press(Key::Enter);
    Type("unheard");
    EXPECT_FALSE(KeyboardShown);
    EXPECT_THAT(Heard, ElementsAre("select ", "changed hi", "submit hi", "end hi", "deselect hi"));
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditAndOneInsideBringsTheKeyboardBack) {
    TapField();
    // As if the user had put the keyboard away while the edit goes on. The second tap raises no
    // second select.
    KeyboardShown = false;
    TapField();
    EXPECT_TRUE(KeyboardShown);
    Tap({10, 10});
    EXPECT_FALSE(KeyboardShown);
    EXPECT_THAT(Heard, ElementsAre("select ", "end ", "deselect "));
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    TapField();
    // The line break becomes one space and the control character is dropped.
    Type("a👍🏽b\r\nc\x07");
    EXPECT_EQ(Field->GetText(), "a👍🏽b c");
    // Three steps left put the caret after the thumb. Backspace then takes the thumb with its skin
    // tone as one character, and Delete takes the b.
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Delete})
        Press(key);
    Type("X");
    EXPECT_EQ(Field->GetText(), "aX c");

    Tap({440, 360});
    // The tap put the caret before the a, so there is nothing to delete.
    Press(Key::Backspace);
    Type(">");
    EXPECT_EQ(Field->GetText(), ">aX c");
}

TEST_F(InputFieldTest, TheLimitCutsWhatIsTyped) {
    Field->SetCharacterLimit(4);
    TapField();
    // One place is left and the shoe takes more than one, so it is dropped whole; the d fits there
    // later.
    Type("abc👟");
    Type("de");
    Type("f");
    EXPECT_THAT(Heard, ElementsAre("select ", "changed abc", "changed abcd"));
}

TEST_F(InputFieldTest, HandlersMayChangeTheTextOrHideTheField) {
    // Setting the text raises the event again from inside itself. That ends because setting the
    // same text raises nothing: "abcd", then "ab", then silence.
    Field->ValueChangedEvent.Add(this, [this](const std::string& text) { Field->SetText(text.substr(0, 2)); });
    TapField();
    Type("abcd");
    Press(Key::Backspace);
    EXPECT_THAT(Heard, ElementsAre("select ", "changed abcd", "changed ab", "changed a"));

    Press(Key::Escape);
    Field->SelectEvent.Add(this, [this] { Field->Owner().SetActive(false); });
    TapField();
    Type("unheard");
    EXPECT_FALSE(KeyboardShown);
    EXPECT_EQ(Field->GetText(), "a");

    // Without this the next tap would hide the field again.
    Field->SelectEvent.Clear();
    Field->Owner().SetActive(true);
    TapField();
    EXPECT_TRUE(Field->IsEditing());
}

TEST_F(InputFieldTest, KeepsTheCaretInViewOfALongText) {
    const Rect view = SceneObject::Find("Viewport")->RectTransform().WorldRect();
    TapField();
    Type(std::string(120, 'm'));
    EXPECT_NEAR(Caret()->Transform().Position().x, view.Max().x, 1);
    // The text slides along as it gets shorter, so the caret stays at the right edge instead of
    // moving a letter inwards.
    Press(Key::Backspace);
    EXPECT_NEAR(Caret()->Transform().Position().x, view.Max().x, 1);
    Press(Key::Home);
    EXPECT_NEAR(Caret()->Transform().Position().x, view.X, 1);
}

} // namespace
} // namespace velmora::engine
