/*
 * Gives dialogs a shared view and controller on top of the closable popup. The controller hands
 * the data to the view as the popup opens, and the view writes the title and description into its
 * texts.
 */
#pragma once

#include "core/game/game_controller.h"
#include "engine/canvas/text.h"
#include "ui/popups/closable_popup_controller.h"

// The common ground of the app's dialogs, whose data has a title and a description.

namespace velmora {

class ISettingsService;

struct BaseVelmoraPopupResult {};

// Inherited virtually, so a dialog's own interface and the base controller below share one copy of
// it.
template <class TData, class TResult>
class IVelmoraPopupController : public virtual IPopupControllerOf<TData, TResult> {};

template <class TData>
class IVelmoraPopupView : public virtual IPopUpView {
public:
    virtual void SetData(const TData& popupData) = 0;
};

template <class TData>
class BaseVelmoraPopupView : public PopupView, public virtual IVelmoraPopupView<TData> {
public:
    void SetData(const TData& popupData) override {
        _title->SetText(popupData.Title);
        _description->SetText(popupData.Description);
    }

    void Describe(engine::Fields& f) override {
        PopupView::Describe(f);
        f("_title", _title)("_description", _description);
    }

private:
    // Private, so a derived view that overrides `SetData` has to call this class's version to fill
    // them.
    engine::Ref<engine::Text> _title, _description;
};

/// Lives, with its view, until the game controller is disposed.
template <class TView, class TData, class TResult>
class BaseVelmoraPopupController : public ClosablePopUpController<TView, TData, TResult>,
                                   public virtual IVelmoraPopupController<TData, TResult> {
    using Base = ClosablePopUpController<TView, TData, TResult>;

protected:
    BaseVelmoraPopupController(IInstantiateActorCommand& instantiateActorCommand, GameController& gameController,
                               ISettingsService& settingsService)
        : Base(instantiateActorCommand), _settingsService(settingsService) {
        gameController.AddOwnership(this);
        // `this->` is needed because the base depends on the template's parameters, and a plain
        // name would not be looked up there.
        this->SetCardRole(CardRole::Dialog);
    }

    engine::Task<> OnOpeningAsync(engine::Ref<TView> view, TData data, engine::CancellationToken token) override {
        // The view is filled before the base starts the opening, and before `data` is moved away.
        view->SetData(data);
        return Base::OnOpeningAsync(view, std::move(data), std::move(token));
    }

    ISettingsService& _settingsService;
};

} // namespace velmora
