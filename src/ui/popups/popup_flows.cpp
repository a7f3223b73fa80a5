/*
 * Runs a popup's opening and closing as flows of ordered steps around one view. A newer opening or
 * a close cancels the opening under way, and an opening waits until a running close has ended. The
 * opener waits on a result source that the close completes. The card slot is claimed before an
 * opening touches any of this state, and released once the view is down.
 */
#include "ui/popups/popup_flows.h"

#include "core/async/flow.h"
#include "core/async/task_extensions.h"
#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "engine/base/finally.h"
#include "engine/scene/scene_object.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

engine::Task<> PopUpFlows::WaitWhileOpen(engine::CancellationToken token) {
    co_await engine::WaitUntil([this] { return !IsOpen(); }, token, engine::Phase::EndOfFrame);
}

engine::Task<> PopUpFlows::ActivatePopUpAsync(bool silent, engine::CancellationToken token) {
    if (!IsOpened())
        throw engine::InvalidOperation("Impossible to activate not opened popup. PopUp: " + ClassName());
    // A local reference, since the member may change or the view be destroyed while the actions
    // run; hence the second check after the wait.
    const engine::Ref<IPopUpView> view = _popUpView;
    if (view->IsActive())
        co_return;
    co_await InvokeActionsAsync([&](auto& action) { return action.OnActivatingAsync(silent, view, token); });
    if (token.IsCanceled() || !view)
        co_return;
    view->SetActive(true);
    co_await InvokeActionsAsync([&](auto& action) { return action.OnActivatedAsync(silent, view, token); });
}

engine::Task<> PopUpFlows::DeactivatePopUpAsync(bool silent, engine::CancellationToken token) {
    if (!IsOpened())
        throw engine::InvalidOperation("Impossible to deactivate not opened popup. PopUp: " + ClassName());
    const engine::Ref<IPopUpView> view = _popUpView;
    if (!view->IsActive())
        co_return;
    co_await InvokeActionsAsync([&](auto& action) { return action.OnDeactivatingAsync(silent, view, token); });
    if (token.IsCanceled() || !view)
        co_return;
    view->SetActive(false);
    co_await InvokeActionsAsync([&](auto& action) { return action.OnDeactivatedAsync(silent, view, token); });
}

engine::Task<std::any> PopUpFlows::OpenAsync(std::function<void()> storeData,
                                             engine::Ref<engine::Transform> placeholder,
                                             engine::CancellationToken token) {
    const engine::CancellationToken linked = engine::LinkTokens(token, DisposeToken());
    // It would not open anything, so it must not take over from the opener before it either.
    if (linked.IsCanceled() || !co_await ClaimCardAsync(placeholder, linked))
        co_return std::any();

    // A new source for each opening. The former one is dropped uncompleted, so its opener is not
    // resumed by a later close.
    _resultTaskSource = {};
    const engine::Task<std::any> result = _resultTaskSource.GetTask();
    StopOpening();
    const auto opening = _opening = std::make_shared<engine::CancellationSource>();
    try {
        const engine::Finally opened(this, [&] {
            // A newer opening may have put its own source here, which must stay.
            if (_opening == opening)
                _opening = nullptr;
        });
        while (_closing)
            co_await _closing->GetTask();
        if (!opening->IsCanceled()) {
            // Stored only after a running close has ended, so that the closing hooks still see the
            // data they belong to.
            storeData();
            co_await RunOpenFlowAsync(placeholder, engine::LinkTokens(linked, opening->Token()),
                                      engine::LinkTokens(token, opening->Token()));
        }
    } catch (const engine::OperationCanceled&) {
        // A cancellation that came from a newer opening, a close, the caller or disposal is
        // expected and ends here; one from elsewhere is passed on.
        if (!opening->IsCanceled() && !linked.IsCanceled())
            throw;
    }
    // An opening that was stopped before its view came up leaves the screen to the others.
    if (!IsOpen() && !_opening && !_closing)
        ReleaseCard();
    // The flow's end is not the popup's end: the opener stays here until a close delivers the
    // result or the token is cancelled.
    co_return co_await TaskExtensions::WithFastCancellationSafe(result, linked);
}

engine::Task<> PopUpFlows::RunOpenFlowAsync(engine::Ref<engine::Transform> placeholder, engine::CancellationToken token,
                                            engine::CancellationToken activationToken) {
    return Flow(token, "OpenPopUpFlow_" + ClassName())
        .WithTask([=, this] { return PrepareViewAsync(placeholder, token); })
        .WithVoid([this] { Opening.Raise(); })
        .WithTask([=, this] { return RunHookAsync(Stage::Opening, token); })
        .WithTask([=, this] { return ActivatePopUpAsync(true, activationToken); })
        .WithTask([=, this] { return RunHookAsync(Stage::Opened, token); })
        .WithVoid([this] {
            // From here on a close has nothing to stop, and leaves the tokens that the hooks were given alone.
            _opening = nullptr;
            Opened.Raise();
        })
        .RunAsync(*this);
}

engine::Task<> PopUpFlows::PrepareViewAsync(engine::Ref<engine::Transform> placeholder,
                                            engine::CancellationToken token) {
    const engine::Ref<IPopUpView> view = co_await CreateViewAsync(token);
    // Making the view may take a while, so the token is checked again. An unused view is
    // destroyed, but a pooled one is kept and only hidden, and that only if the popup is not open.
    if (token.IsCanceled() && view != _popUpView) {
        // The popup was closed, or opened anew, while this view was being made.
        if (!_isViewPooled)
            view->Destroy();
        else if (!IsOpened())
            view->SetActive(false);
        co_return;
    }
    if (view != _popUpView)
        DisposeView();
    _popUpView = view;
    // On a second opening the view may still be active, and activation would then return early
    // without running its actions.
    view->SetActive(false);
    view->SetParent(placeholder.Get(), false);
}

engine::Task<> PopUpFlows::CloseAsync(engine::CancellationToken token, std::any result) {
    const engine::CancellationToken linked = engine::LinkTokens(token, DisposeToken());
    if (linked.IsCanceled())
        co_return;
    // Copies the source now, so that an opening which starts during the waits below does not
    // receive this close's result.
    const auto completeWithResult = [source = _resultTaskSource, result] { source.TrySetResult(result); };
    StopOpening();

    bool hasClosed = false;
    // Joins a close that is under way. If that one ends without having closed the popup, because
    // it was cancelled for instance, this call goes on to close it itself.
    while (_closing && !hasClosed)
        hasClosed = co_await _closing->GetTask();
    // The opener still has to be answered, for example when its opening was stopped before there
    // was a view. If the joined close has already delivered a result, that first one stands.
    if (hasClosed || !IsOpened()) {
        completeWithResult();
        co_return;
    }

    const engine::CompletionSource<bool> closing = *(_closing = engine::CompletionSource<bool>());
    const engine::Task<> flow = RunCloseFlowAsync(linked, completeWithResult, hasClosed);
    // Waits for the flow's end without throwing its failure, so that the state below is cleared in
    // either case; the last line then passes the failure on.
    co_await engine::AnyTask(flow);
    // Emptied before the waiters resume, because their loops test this member and would otherwise
    // find the finished close again.
    _closing.reset();
    closing.TrySetResult(hasClosed);
    flow.Result();
}

engine::Task<> PopUpFlows::RunCloseFlowAsync(engine::CancellationToken token, std::function<void()> completeWithResult,
                                             bool& hasClosed) {
    return Flow(token, "ClosePopUpFlow_" + ClassName())
        .WithVoid([this] { Closing.Raise(); })
        .WithTask([=, this] { return RunHookAsync(Stage::Closing, token); })
        .WithTask([=, this] { return DeactivatePopUpAsync(true, token); })
        .WithVoid([this] {
            // The view goes before the Closed hooks, which is why they are given none. The slot is
            // freed here too, so a waiting card need not wait for those hooks.
            DisposeView();
            ReleaseCard();
        })
        .WithTask([=, this] { return RunHookAsync(Stage::Closed, token); })
        .WithVoid([&hasClosed, completeWithResult] {
            // A flow that stops at an earlier step leaves this false, which tells those who joined
            // that the popup is still to be closed.
            hasClosed = true;
            completeWithResult();
        })
        .WithVoid([this] { Closed.Raise(); })
        .RunAsync(*this);
}

void PopUpFlows::StopOpening() {
    // The member is emptied before the cancellation, so code that the cancellation resumes no
    // longer sees this opening as the current one.
    if (const auto opening = std::exchange(_opening, nullptr))
        opening->Cancel();
}

void PopUpFlows::DisposeView() {
    if (!_isViewPooled && _popUpView)
        std::exchange(_popUpView, nullptr)->Destroy();
}

engine::Task<bool> PopUpFlows::ClaimCardAsync(engine::Ref<engine::Transform> placeholder,
                                              engine::CancellationToken token) {
    // A popup without a role, a placeholder or a layout above it competes with no card and opens
    // at once.
    if (_cardRole == CardRole::None || !placeholder)
        co_return true;
    const engine::Ref<UILayoutActor> layout = placeholder->Owner().GetComponentInParent<UILayoutActor>();
    if (!layout)
        co_return true;
    const engine::Ref<CardSlot> cards = &layout->Cards();
    const bool mayOpen = co_await cards->ClaimAsync(this, token);
    // The slot may have been destroyed during the wait. It is remembered because the release must
    // reach the slot that was claimed, whatever the view's parent is by then.
    if (mayOpen && cards)
        _cards = cards;
    co_return mayOpen;
}

void PopUpFlows::ReleaseCard() {
    if (const engine::Ref<CardSlot> cards = std::exchange(_cards, nullptr))
        cards->Release(*this);
}

void PopUpFlows::OnDispose() {
    // The actions go first, while the view that their objects may sit in still exists. A pooled
    // view is left by the next step for its owner to destroy.
    for (const auto& action : _actions)
        action->OnDispose();
    DisposeView();
    ReleaseCard();
}

// Calls the hook on all actions in their order before waiting, so a stage lasts as long as its
// slowest action rather than the sum of them.
engine::Task<> PopUpFlows::InvokeActionsAsync(const std::function<engine::Task<>(IPopUpLifecycleAction&)>& hook) const {
    std::vector<engine::Task<>> running;
    running.reserve(_actions.size());
    for (const auto& action : _actions)
        running.push_back(hook(*action));
    return engine::WhenAll(running);
}

engine::Task<> PopUpFlows::InvokeActionsAsync(Stage stage, engine::CancellationToken token) const {
    return InvokeActionsAsync([&](IPopUpLifecycleAction& action) {
        switch (stage) {
        case Stage::Opening: return action.OnOpeningAsync(_popUpView, token);
        case Stage::Opened: return action.OnOpenedAsync(_popUpView, token);
        case Stage::Closing: return action.OnClosingAsync(_popUpView, token);
        default: return action.OnClosedAsync(token);
        }
    });
}

std::string PopUpFlows::ClassName() const {
    // The class is polymorphic, so this yields the most derived controller's name for flow names
    // and error messages.
    return engine::TypeName(typeid(*this));
}

} // namespace velmora
