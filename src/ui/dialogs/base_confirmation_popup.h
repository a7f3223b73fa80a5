/*
 * Shared base of the dialogs that answer with the type of the pressed button. The view raises
 * ButtonClickedEvent with that type; the controller listens from opening to closing, packs the
 * type into a result and closes the popup with it. A concrete dialog supplies the data, the button
 * type and the result.
 */
#pragma once

#include "engine/canvas/button.h"
#include "ui/dialogs/velmora_popup.h"

#include <algorithm>
#include <vector>

// A dialog with typed buttons, which answers the type of the one that was pressed.

namespace velmora {

template <class ButtonType>
struct BaseConfirmationPopupResult : BaseVelmoraPopupResult {
    // Value-initialised, so for an enum an untouched result holds the value 0, not an
    // indeterminate one.
    ButtonType Value{};
};

template <class TData, class ButtonType>
class IBaseConfirmationPopupView : public virtual IVelmoraPopupView<TData> {
public:
    // The interface is inherited virtually throughout, so a concrete view has one such event,
    // reached alike through its base class and its own interface.
    engine::Event<ButtonType> ButtonClickedEvent;
};

template <class TData, class ButtonType>
class BaseConfirmationPopupView : public BaseVelmoraPopupView<TData>,
                                  public virtual IBaseConfirmationPopupView<TData, ButtonType> {
public:
    /// A button for whose type the data has no title keeps its text.
    void SetData(const TData& popupData) override {
        BaseVelmoraPopupView<TData>::SetData(popupData);
        // Matches by type, not by position. Only the first button of a type gets the title, and an
        // entry whose type no button has is skipped.
        for (const auto& entry : popupData.ButtonsTitles) {
            const auto button = std::ranges::find(_buttons, entry.Type, &ConfirmationPopupButtonFields::Type);
            if (button != _buttons.end() && button->Title)
                button->Title->SetText(entry.Title);
        }
    }

    void Describe(engine::Fields& f) override {
        BaseVelmoraPopupView<TData>::Describe(f);
        f("_buttons", _buttons);
    }

private:
    struct ConfirmationPopupButtonFields {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> Title;
        ButtonType Type{};

        void Describe(engine::Fields& f) { f("Button", Button).Optional("Title", Title).Required("Type", Type); }
    };

    void OnCreate() override {
        PopupView::OnCreate();
        // Hooked once, at creation. The type is captured by value, so a handler does not depend on
        // the loop variable.
        for (const auto& button : _buttons)
            button.Button->ClickEvent.Add(this, [this, type = button.Type] { this->ButtonClickedEvent.Raise(type); });
    }

    std::vector<ConfirmationPopupButtonFields> _buttons;
};

template <class TView, class TData, class TResult>
class BaseConfirmationPopupController : public BaseVelmoraPopupController<TView, TData, TResult> {
    using Base = BaseVelmoraPopupController<TView, TData, TResult>;

protected:
    using Base::Base;

    // Not a coroutine itself: the handler is hooked during the call, before the base's task is
    // awaited.
    engine::Task<> OnOpeningAsync(engine::Ref<TView> view, TData data, engine::CancellationToken token) override {
        view->ButtonClickedEvent.AddUnique(this, &BaseConfirmationPopupController::OnClicked);
        return Base::OnOpeningAsync(view, std::move(data), std::move(token));
    }
    engine::Task<> OnClosingAsync(engine::Ref<TView> view, TData data, engine::CancellationToken token) override {
        // Unhooked before the base closes the popup, so a second press during the closing gives no
        // second answer.
        view->ButtonClickedEvent.Remove(this, &BaseConfirmationPopupController::OnClicked);
        return Base::OnClosingAsync(view, std::move(data), std::move(token));
    }

    // Takes its parameter type from the result's Value, so TResult must have such a member. An
    // override can answer differently.
    virtual void OnClicked(decltype(TResult::Value) type) {
        TResult result;
        result.Value = type;
        this->ClosePopUpAsync(this->DisposeToken(), result).Forget();
    }
};

} // namespace velmora
