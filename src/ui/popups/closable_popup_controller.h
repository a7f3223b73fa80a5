/*
 * Ties the view's close event to the popup's own close for the time between the opening and
 * closing hooks. A derived class that overrides these hooks has to call them, or the buttons stay
 * without effect.
 */
#pragma once

#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

/// A pooled popup that its view's close buttons close, without a result, from its opening until its closing.
template <class TPopupView, class TData = None, class TResult = None>
class ClosablePopUpController : public PooledPopUpController<TPopupView, TData, TResult> {
    using Base = PooledPopUpController<TPopupView, TData, TResult>;

protected:
    using Base::Base;

    engine::Task<> OnOpeningAsync(engine::Ref<TPopupView> view, TData data, engine::CancellationToken token) override {
        // Opening an open popup runs this hook again with no closing between, so a plain add could
        // subscribe twice.
        view->CloseClick.AddUnique(this, &ClosablePopUpController::OnCloseClick);
        return Base::OnOpeningAsync(view, std::move(data), std::move(token));
    }
    engine::Task<> OnClosingAsync(engine::Ref<TPopupView> view, TData data, engine::CancellationToken token) override {
        view->CloseClick.Remove(this, &ClosablePopUpController::OnCloseClick);
        return Base::OnClosingAsync(view, std::move(data), std::move(token));
    }

    // The click does not wait for the close, which is cancelled if the controller is disposed.
    virtual void OnCloseClick() { this->ClosePopUpAsync(this->DisposeToken()).Forget(); }
};

} // namespace velmora
