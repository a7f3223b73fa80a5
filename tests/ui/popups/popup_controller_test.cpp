/*
 * Covers one pop-up controller from opening to closing, the effects that run along with it, and
 * the stack that shows several pop-ups together. Opening returns a task that ends with the
 * pop-up's result, or with an empty optional if there is none, while closing returns a task of its
 * own. Most checks compare the controller's event log with an exact string, so a missing, repeated
 * or reordered event fails. Pop-ups without effects open and close within the call; tests that
 * need a moment in between add an effect first and then step time.
 */
#include "engine/async/wait.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "support/ui_layout_test.h"
#include "ui/layout/blocker.h"
#include "ui/popups/backdrop_effects.h"
#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popups_stack.h"
#include "ui/popups/scale_effects.h"
#include "ui/popups/slide_effects.h"

namespace velmora {
namespace {

// Logs its four lifecycle events as words that each end in a space. Opening and closed also carry
// the current data, which shows whose data was in place when the event was raised. The using
// declarations let the tests reach these base members.
class Question : public PooledPopUpController<IPopUpView, std::string, int> {
public:
    explicit Question(IInstantiateActorCommand& command) : PooledPopUpController(command) {
        Opening.Add(this, [this] { Events += "opening:" + _popUpData + " "; });
        Opened.Add(this, [this] { Events += "opened "; });
        Closing.Add(this, [this] { Events += "closing "; });
        Closed.Add(this, [this] { Events += "closed:" + _popUpData + " "; });
    }

    using PooledPopUpController::AddLifecycleActions;
    using PooledPopUpController::PopUpView;
    using PooledPopUpController::SetIsViewPooled;

    std::string Events;
};

// The stack is asked for pop-ups by type, so several at a time need a type each, even though they
// behave alike.
struct OtherQuestion final : Question {
    using Question::Question;
};

struct ThirdQuestion final : Question {
    using Question::Question;
};

/// Notes when its activation starts and ends, which takes its time.
struct SlowActivation final : BasePopULifecycleAction {
    SlowActivation(std::string& log, char name, float seconds) : Log(log), Name(name), Seconds(seconds) {}

    // Two of these actions share the id 0 in one test, and both still run.
    int Id() const override { return 0; }
    engine::Task<> OnActivatingAsync(bool, View, engine::CancellationToken token) override {
        Log += std::string(1, Name) + "+ ";
        co_await engine::Delay(Seconds, token);
        Log += std::string(1, Name) + "- ";
    }

    // Shared by the actions of a test, so their entries interleave in the order in which things
    // really happen.
    std::string& Log;
    char Name;
    float Seconds;
};

class PopupControllerTest : public UILayoutTest {
protected:
    PopupControllerTest() {
        // The asset has to be mounted before LoadTemplate can find it by its name two lines below.
        engine::MountAssetFile("question.json", R"({"rect": {}, "components": {"PopupView": {"_content": "#Content"}},
            "children": [{"name": "Content", "rect": {}, "components": {"CanvasGroup": {}}}]})");
        Container->Bind<IPopUpView>().FromInstance(engine::LoadTemplate("question").GetComponent<PopupView>());
        // Transient bindings build a new controller at each resolve, so the stack does not get the
        // one kept in Popup.
        Container->Bind<Question>().To<Question>().AsTransient();
        Container->Bind<OtherQuestion>().To<OtherQuestion>().AsTransient();
        Container->Bind<ThirdQuestion>().To<ThirdQuestion>().AsTransient();
        Popup = Container->Resolve<Question>();
    }

    // Gives opening and closing a length of 0.25 seconds, so that a test can act in the middle of
    // either.
    void Animate() { Popup->AddLifecycleActions(std::make_unique<SmoothScaleEffect>(0.25f)); }
    engine::Task<std::optional<int>> Open(std::string data = "a", engine::CancellationToken token = {}) {
        return Popup->OpenPopUpAsync(std::move(data), Layout->ForegroundLayer(), std::move(token));
    }
    // Needs a view, so it is for use after an opening.
    engine::RectTransform& Content() { return Popup->PopUpView()->ContentTransform(); }

    engine::Ref<Question> Popup;
};

TEST_F(PopupControllerTest, OpensOverItsLayerAndHandsTheResultToItsOpener) {
    // Closing a pop-up that was never opened ends at once, whereas activating it throws.
    EXPECT_TRUE(Popup->ClosePopUpAsync({}).IsFinished());
    EXPECT_THROW(Await(Popup->ActivatePopUpAsync(false, {})), engine::InvalidOperation);

    const auto result = Open();
    EXPECT_EQ(Popup->Events, "opening:a opened ");
    const engine::Ref<IPopUpView> view = Popup->PopUpView();
    // The view's far corner lies on that of the 1280 by 720 screen; the tolerance absorbs float
    // rounding.
    EXPECT_LT(glm::distance(view->TransformRect().WorldRect().Max(), engine::Vector2(1280, 720)), 0.01f);
    Await(Popup->ClosePopUpAsync({}, 0));
    // A result of 0 is a value and must not be confused with the empty optional that a close
    // without a result gives below.
    EXPECT_EQ(result.Result(), 0);
    EXPECT_EQ(Popup->Events, "opening:a opened closing closed:a ");

    const auto again = Open();
    // The view is pooled by default, so the second opening gets the same one. With pooling turned
    // off before the close, the view is destroyed, and after a frame the reference to it tests
    // false.
    EXPECT_EQ(Popup->PopUpView(), view);
    Popup->SetIsViewPooled(false);
    Await(Popup->ClosePopUpAsync({}));
    EXPECT_EQ(again.Result(), std::nullopt);
    Step();
    EXPECT_FALSE(view);
}

TEST_F(PopupControllerTest, ItsEffectsRunTogetherAndOnlyWhereThereIsSomethingToDo) {
    std::string log;
    Popup->AddLifecycleActions(std::make_unique<SlowActivation>(log, 'a', 0.1f),
                               std::make_unique<SlowActivation>(log, 'b', 0.2f));
    const auto result = Open();
    EXPECT_EQ(log, "a+ b+ ");
    StepSeconds(0.15f);
    EXPECT_EQ(Popup->Events, "opening:a ");
    // 0.25 seconds have passed by now. Run side by side, the actions end at 0.1 and 0.2; one after
    // the other, the second would end at 0.3 and its "b- " would still be missing.
    StepSeconds(0.1f);
    EXPECT_EQ(log, "a+ b+ a- b- ");
    EXPECT_EQ(Popup->Events, "opening:a opened ");

    // The pop-up is already active, so its activation actions do not run a second time.
    Await(Popup->ActivatePopUpAsync(false, {}));
    EXPECT_EQ(log, "a+ b+ a- b- ");
    Await(Popup->ClosePopUpAsync({}, 1));
    // A close after the close raises the closing events again, but the result has been handed over
    // and stays 1.
    Await(Popup->ClosePopUpAsync({}, 2));
    EXPECT_EQ(result.Result(), 1);
    EXPECT_EQ(Popup->Events, "opening:a opened closing closed:a closing closed:a ");
}

TEST_F(PopupControllerTest, CancellingOrDisposingAnswersNoResult) {
    const engine::CancellationSource source;
    const auto cancelled = Open("a", source.Token());
    source.Cancel();
    // The token ends the opener's wait, not the pop-up, which stays open.
    EXPECT_EQ(cancelled.Result(), std::nullopt);
    EXPECT_TRUE(Popup->IsOpen());

    Animate();
    const auto disposed = Open();
    // Disposal has to answer the opener as well, or whoever awaits the result would wait forever.
    Popup->Dispose();
    EXPECT_EQ(Await(disposed), std::nullopt);
}

TEST_F(PopupControllerTest, ACloseStopsTheOpeningAndASecondCloseJoinsTheFirst) {
    Animate();
    const auto result = Open();
    Step(5);
    // The first close interrupts the opening, so "opened" is never logged. The second one joins
    // it: its task ends with the same close, its result 2 is dropped and the events are not
    // repeated.
    const auto first = Popup->ClosePopUpAsync({}, 1), second = Popup->ClosePopUpAsync({}, 2);
    EXPECT_FALSE(second.IsFinished());
    Await(second);
    EXPECT_TRUE(first.IsFinished());
    EXPECT_EQ(result.Result(), 1);
    EXPECT_EQ(Popup->Events, "opening:a closing closed:a ");
    EXPECT_FALSE(Popup->IsOpen());
}

TEST_F(PopupControllerTest, TheNewestOpenerGetsTheResultAndTheOthersAreFreedUnresumed) {
    Animate();
    Step();
    // Taken after a frame and before the first opening, as the baseline for the leak check at the
    // end.
    const int idle = engine::TaskState::SuspendedCount();
    const engine::CancellationSource source;
    const auto whileOpening = Open("a", source.Token());
    Step(2);
    const auto whileOpen = Open("b", source.Token());
    StepSeconds(0.5f);
    const auto newest = Open("c");
    // Both earlier openers have been replaced by now, so cancelling their token must not finish
    // them with an empty result.
    source.Cancel();
    StepSeconds(0.5f);
    Await(Popup->ClosePopUpAsync({}, 7));
    Step();
    EXPECT_EQ(newest.Result(), 7);
    EXPECT_FALSE(whileOpening.IsFinished() || whileOpen.IsFinished());
    // The two older tasks are still held here and unfinished, yet their suspended coroutines must
    // be gone, so the count is back at its baseline.
    EXPECT_EQ(engine::TaskState::SuspendedCount(), idle);
}

TEST_F(PopupControllerTest, AnOpeningDuringACloseBeginsWhenThatHasEnded) {
    Animate();
    const auto first = Open("a");
    StepSeconds(0.5f);
    Popup->ClosePopUpAsync({}, 1).Forget();
    const auto second = Open("b");
    // One second is enough for the rest of the close and the whole opening after it, at 0.25
    // seconds each.
    StepSeconds(1);
    EXPECT_EQ(first.Result(), 1);
    EXPECT_FALSE(second.IsFinished());
    EXPECT_EQ(Popup->Events, "opening:a opened closing closed:a opening:b opened ");
    EXPECT_TRUE(Popup->IsOpen());
    // The closing effect has altered the content, and the opening that follows must bring scale
    // and alpha back to their full values.
    EXPECT_EQ(Content().LocalScale(), engine::Vector3(1));
    EXPECT_EQ(Content().Owner().GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(PopupControllerTest, SlidesStartBeyondTheScreenOverOneBackdrop) {
    // The screen is 50 units wider than its safe area of 1000, and anchors are fractions of the
    // safe area. The physical right edge is therefore at 1050 / 1000 = 1.05, where the content
    // starts, and a content one safe area wide ends at 2.05.
    engine::SetScreen({1050, 500, 1, {0, 0, 1000, 500}});
    Popup->AddLifecycleActions(std::make_unique<FadeEffect>(Container->Resolve<IInstantiateActorCommand>()),
                               std::make_unique<ToLeftEffect>(0.25f, Container->Resolve<IScreenService>()));
    for (int round = 0; round < 2; ++round) {
        Open().Forget();
        EXPECT_FLOAT_EQ(Content().AnchorMin().x, 1.05f);
        StepSeconds(0.5f);
        EXPECT_EQ(Content().AnchorMax(), engine::Vector2(1, 1));
        const engine::Transform& view = Popup->PopUpView()->Transform();
        // The children are the backdrop and the content. The second round reuses the view, so a
        // backdrop added per opening would make three. The assertion is fatal because the next
        // line relies on the child being there.
        ASSERT_EQ(view.ChildCount(), 2);
        EXPECT_GT(view.Child(0).Owner().RequireComponent<engine::Image>().Alpha(), 0.5f);
        Await(Popup->ClosePopUpAsync({}));
        EXPECT_FLOAT_EQ(Content().AnchorMax().x, 2.05f);
    }
}

TEST_F(PopupControllerTest, TheBlurHoldsTheOpeningUpAndBlockersCount) {
    Popup->AddLifecycleActions(std::make_unique<BlurEffect>(Container->Resolve<IInstantiateActorCommand>(), 0.5f));
    Open().Forget();
    // The blur takes 0.5 seconds: at 0.4 the opening still waits for it, at 0.6 it is through.
    StepSeconds(0.4f);
    EXPECT_EQ(Popup->Events, "opening:a ");
    StepSeconds(0.2f);
    EXPECT_EQ(Popup->Events, "opening:a opened ");

    engine::SceneObject& object = Spawn(R"({"rect": {}, "components": {"Image": {}, "Blocker": {}}})");
    const auto first = object.GetComponent<Blocker>()->ExecuteModal();
    // Each call returns a handle that blocks until it is disposed. This one goes at once, but the
    // first is still held, so the image stays enabled until that goes too.
    object.GetComponent<Blocker>()->ExecuteModal()->Dispose();
    EXPECT_TRUE(object.GetComponent<engine::Image>()->IsEnabled());
    first->Dispose();
    EXPECT_FALSE(object.GetComponent<engine::Image>()->IsEnabled());
}

TEST_F(PopupControllerTest, AStackedSingleHidesTheOthersUntilItClosesAndIsThenFreed) {
    Container->Bind<IPopUpsStack>().To<PopUpsStack>();
    IPopUpsStack& stack = Container->Resolve<IPopUpsStack>();
    stack.OpenPopupAsync<Question>("a", PopUpType::Single, {}).Forget();
    // Fetched while it is the lone pop-up on the layer, so it is surely the view of the first one.
    const engine::Ref<IPopUpView> below = Layout->TryGetUIActor<IPopUpView>(UILayoutLayerType::Panels);

    const auto result = stack.OpenPopupAsync<OtherQuestion>("b", PopUpType::Single, {});
    EXPECT_TRUE(stack.IsOpen<OtherQuestion>());
    EXPECT_FALSE(below->IsActive());
    Await(stack.ClosePopupAsync<OtherQuestion>(false, {}));
    EXPECT_EQ(result.Result(), std::nullopt);
    EXPECT_FALSE(stack.IsOpen<OtherQuestion>());
    EXPECT_TRUE(below->IsActive());
    // The closed view is removed with a delay, so the layer is counted after some frames; the
    // pop-up that came back is what remains.
    Step(2);
    EXPECT_EQ(Layout->PanelsLayer()->ChildCount(), 1);
}

TEST_F(PopupControllerTest, AnOverlapHidesNothingAndOnlyTheNewestSingleComesBack) {
    Container->Bind<IPopUpsStack>().To<PopUpsStack>();
    IPopUpsStack& stack = Container->Resolve<IPopUpsStack>();
    EXPECT_TRUE(stack.ClosePopupAsync<Question>(false, {}).IsFinished());
    // Children are in order of opening, so the places 0, 1 and 2 stand for "a", "b" and "c".
    const auto isShown = [&](int place) { return Layout->PanelsLayer()->Child(place).Owner().IsActiveSelf(); };

    stack.OpenPopupAsync<Question>("a", PopUpType::Single, {}).Forget();
    stack.OpenPopupAsync<OtherQuestion>("b", PopUpType::Single, {}).Forget();
    stack.OpenPopupAsync<ThirdQuestion>("c", PopUpType::Overlap, {}).Forget();
    EXPECT_EQ(std::tuple(isShown(0), isShown(1), isShown(2)), std::tuple(false, true, true));

    Await(stack.ClosePopupAsync<ThirdQuestion>(false, {}));
    // Closing the overlap must not reveal "a", since "b" is a single and still covers it. Closing
    // "b" is what brings "a" back.
    EXPECT_EQ(std::tuple(isShown(0), isShown(1)), std::tuple(false, true));
    Await(stack.ClosePopupAsync<OtherQuestion>(false, {}));
    EXPECT_TRUE(isShown(0));
    EXPECT_TRUE(stack.IsOpen<Question>() && !stack.IsOpen<OtherQuestion>() && !stack.IsOpen<ThirdQuestion>());
}

} // namespace
} // namespace velmora
