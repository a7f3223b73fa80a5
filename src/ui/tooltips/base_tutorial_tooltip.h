/*
 * Gives a one-line hint its view and a controller that closes it on a timer. An opening cancels
 * the earlier countdown and fills the view, the opened step starts a new countdown, and a closing
 * cancels it, whoever asked for the closing. Derived controllers share Close() with the timer, so
 * an early close takes the same path.
 */
#pragma once

#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "ui/popups/pooled_popup_controller.h"

#include <optional>

// A hint of one line that closes by itself.

namespace velmora {

namespace engine {
class Text;
}

class ITutorialTooltipController : public virtual IPopupControllerOf<BaseTutorialTooltipData> {};

class IBaseTutorialTooltipView : public virtual IPopUpView {
public:
    virtual void SetData(const BaseTutorialTooltipData& data) = 0;
};

class BaseTutorialTooltipView : public PopupView, public virtual IBaseTutorialTooltipView {
public:
    void SetData(const BaseTutorialTooltipData& data) override;

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::Text> _title;
};

/// Closes `TooltipShowingDuration` after each opening, whatever the time scale.
template <class TView>
class BaseTutorialTooltipController : public PooledPopUpController<TView, BaseTutorialTooltipData>,
                                      public virtual ITutorialTooltipController {
    using Base = PooledPopUpController<TView, BaseTutorialTooltipData>;
    using Token = engine::CancellationToken;

protected:
    BaseTutorialTooltipController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService)
        : Base(instantiateActorCommand), _settingsService(settingsService) {
        this->SetCardRole(CardRole::Hint);
    }

    // Runs under the dispose token, not the timer's: OnClosingAsync cancels the timer, and a close
    // tied to that token would cancel itself midway.
    void Close() { Base::ClosePopUpAsync(Base::DisposeToken()).Forget(); }

    ISettingsService& _settingsService;

private:
    engine::Task<> OnOpeningAsync(engine::Ref<TView> view, BaseTutorialTooltipData data, Token token) override {
        StopTimer();
        // The view has to be filled before the base call, into which data is moved.
        view->SetData(data);
        return Base::OnOpeningAsync(view, std::move(data), std::move(token));
    }
    engine::Task<> OnOpenedAsync(engine::Ref<TView> view, BaseTutorialTooltipData data, Token token) override {
        // emplace puts a new source in place of the old one, which StopTimer cancels but does not
        // remove. Linking in the dispose token lets the controller's disposal cancel the wait too.
        Wait(engine::LinkTokens(_timer.emplace().Token(), Base::DisposeToken())).Forget();
        return Base::OnOpenedAsync(view, std::move(data), std::move(token));
    }
    engine::Task<> OnClosingAsync(engine::Ref<TView> view, BaseTutorialTooltipData data, Token token) override {
        StopTimer();
        return Base::OnClosingAsync(view, std::move(data), std::move(token));
    }

    engine::Task<> Wait(Token token) {
        co_await engine::DelayUnscaled(_settingsService.CommonAnimation().TooltipShowingDuration, token);
        Close();
    }
    // Does nothing before the first opened step, while the optional is still empty.
    void StopTimer() {
        if (_timer)
            _timer->Cancel();
    }

    std::optional<engine::CancellationSource> _timer;
};

} // namespace velmora
