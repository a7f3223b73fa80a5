#pragma once

#include "engine/async/completion_source.h"
#include "ui/popups/card_slot.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_lifecycle_action.h"
#include "ui/popups/popup_view.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

/// The opening and closing of a popup, whatever its types. Derive from `BasePopUpController`.
///
/// A popup with a card role opens under a layer of the UI layout only when the layout's card slot lets it, and
/// otherwise answers no result at once (see `DecideCardTurn`).
class PopUpFlows : public BaseController, public virtual IPopupController, public ICard {
public:
    CardRole Role() const override { return _cardRole; }
    engine::Task<> GiveWayAsync(engine::CancellationToken token) override { return ClosePopUpAsync(std::move(token)); }

    bool IsOpen() const override { return _popUpView && _popUpView->IsActive(); }
    engine::Task<> WaitWhileOpen(engine::CancellationToken token) override;
    engine::Task<> ActivatePopUpAsync(bool silent, engine::CancellationToken token) override;
    engine::Task<> DeactivatePopUpAsync(bool silent, engine::CancellationToken token) override;

    /// A pooled view is kept, inactive, after a close, and is left for the derived class to destroy.
    bool IsViewPooled() const { return _isViewPooled; }

protected:
    void SetIsViewPooled(bool pooled) { _isViewPooled = pooled; }
    void SetCardRole(CardRole role) { _cardRole = role; }
    /// Whether it has a view, active or not.
    bool IsOpened() const { return static_cast<bool>(_popUpView); }
    template <class... Actions>
    void AddLifecycleActions(std::unique_ptr<Actions>... actions) {
        (_actions.push_back(std::move(actions)), ...);
    }
    void OnDispose() override;

private:
    template <class, class, class>
    friend class BasePopUpController;

    enum class Stage { Opening, Opened, Closing, Closed };

    virtual engine::Task<engine::Ref<IPopUpView>> CreateViewAsync(engine::CancellationToken token) = 0;
    virtual engine::Task<> RunHookAsync(Stage stage, engine::CancellationToken token) = 0;

    /// `storeData` is called when the opening begins.
    engine::Task<std::any> OpenAsync(std::function<void()> storeData, engine::Ref<engine::Transform> placeholder,
                                     engine::CancellationToken token);
    engine::Task<> RunOpenFlowAsync(engine::Ref<engine::Transform> placeholder, engine::CancellationToken token,
                                    engine::CancellationToken activationToken);
    engine::Task<> PrepareViewAsync(engine::Ref<engine::Transform> placeholder, engine::CancellationToken token);
    engine::Task<> CloseAsync(engine::CancellationToken token, std::any result);
    engine::Task<> RunCloseFlowAsync(engine::CancellationToken token, std::function<void()> completeWithResult,
                                     bool& hasClosed);
    void StopOpening();
    void DisposeView();
    /// Whether the card slot of the layout that holds `placeholder`, if any, lets this popup open.
    engine::Task<bool> ClaimCardAsync(engine::Ref<engine::Transform> placeholder, engine::CancellationToken token);
    void ReleaseCard();

    /// Starts the hook of every action, in order, and waits for them all.
    engine::Task<> InvokeActionsAsync(const std::function<engine::Task<>(IPopUpLifecycleAction&)>& hook) const;
    engine::Task<> InvokeActionsAsync(Stage stage, engine::CancellationToken token) const;
    std::string ClassName() const;

    std::vector<std::unique_ptr<IPopUpLifecycleAction>> _actions;
    engine::Ref<IPopUpView> _popUpView;
    /// Of the newest opener. Replacing it frees the one before, unless a close still has a result for that one.
    engine::CompletionSource<std::any> _resultTaskSource;
    /// Set while an opening is under way.
    std::shared_ptr<engine::CancellationSource> _opening;
    /// Set while a close is under way; tells whether it got to its end.
    std::optional<engine::CompletionSource<bool>> _closing;
    bool _isViewPooled = false;
    CardRole _cardRole = CardRole::None;
    /// The slot that this popup holds.
    engine::Ref<CardSlot> _cards;
};

} // namespace velmora
