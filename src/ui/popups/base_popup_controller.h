#pragma once

#include "ui/popups/popup_flows.h"

namespace velmora {

/// The base of every popup controller. `TPopupView` is the view's interface. A derived class supplies the view, adds
/// its effects in its constructor, and may override the four hooks, calling the versions here to keep the effects.
/// The hooks of an opening that is stopped, by a close or a newer opening, see their token cancelled.
template <class TPopupView, class TData = None, class TResult = None>
class BasePopUpController : public PopUpFlows, public virtual IPopupControllerOf<TData, TResult> {
public:
    engine::Task<std::optional<TResult>> OpenPopUpAsync(TData data, engine::Ref<engine::Transform> placeholder,
                                                        engine::CancellationToken token) override {
        const std::any result = co_await OpenAsync([this, data] { _popUpData = data; }, placeholder, token);
        co_return result.has_value() ? std::optional<TResult>(std::any_cast<TResult>(result)) : std::nullopt;
    }
    /// A popup that has no result of its own answers `None::Value`.
    engine::Task<> ClosePopUpAsync(engine::CancellationToken token) override {
        return CloseAsync(std::move(token), std::is_same_v<TResult, None> ? std::any(None::Value) : std::any());
    }
    engine::Task<> ClosePopUpAsync(engine::CancellationToken token, TResult result) override {
        return CloseAsync(std::move(token), std::move(result));
    }
    void SetData(TData data) override { _popUpData = std::move(data); }

protected:
    using ViewRef = engine::Ref<TPopupView>;

    /// The view of the current opening; after a close, empty unless it is pooled.
    ViewRef PopUpView() const { return _popUpView.template As<TPopupView>(); }

    virtual engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) = 0;
    /// The view is in place and still inactive.
    virtual engine::Task<> OnOpeningAsync(ViewRef, TData, engine::CancellationToken token) {
        return InvokeActionsAsync(Stage::Opening, std::move(token));
    }
    virtual engine::Task<> OnOpenedAsync(ViewRef, TData, engine::CancellationToken token) {
        return InvokeActionsAsync(Stage::Opened, std::move(token));
    }
    virtual engine::Task<> OnClosingAsync(ViewRef, TData, engine::CancellationToken token) {
        return InvokeActionsAsync(Stage::Closing, std::move(token));
    }
    virtual engine::Task<> OnClosedAsync(TData, engine::CancellationToken token) {
        return InvokeActionsAsync(Stage::Closed, std::move(token));
    }

    TData _popUpData{};

private:
    engine::Task<engine::Ref<IPopUpView>> CreateViewAsync(engine::CancellationToken token) final {
        co_return co_await CreatePopupViewAsync(token);
    }

    engine::Task<> RunHookAsync(Stage stage, engine::CancellationToken token) final {
        switch (stage) {
        case Stage::Opening: return OnOpeningAsync(PopUpView(), _popUpData, std::move(token));
        case Stage::Opened: return OnOpenedAsync(PopUpView(), _popUpData, std::move(token));
        case Stage::Closing: return OnClosingAsync(PopUpView(), _popUpData, std::move(token));
        default: return OnClosedAsync(_popUpData, std::move(token));
        }
    }
};

} // namespace velmora
