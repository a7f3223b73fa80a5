#pragma once

#include "core/commands/instantiate_actor_command.h"
#include "ui/popups/base_popup_controller.h"

namespace velmora {

/// The usual popup: its view is cloned from the bound template when it is first needed, kept between openings, and
/// destroyed with the controller.
///
///     class DoorPopupController final : public PooledPopUpController<IDoorView, DoorData, bool>,
///                                       public IDoorPopupController { ... };
template <class TPopupView, class TData = None, class TResult = None>
class PooledPopUpController : public BasePopUpController<TPopupView, TData, TResult> {
protected:
    explicit PooledPopUpController(IInstantiateActorCommand& instantiateActorCommand)
        : _instantiateActorCommand(instantiateActorCommand) {
        this->SetIsViewPooled(true);
    }

    engine::Task<engine::Ref<TPopupView>> CreatePopupViewAsync(engine::CancellationToken) override {
        if (!_view) {
            _view = _instantiateActorCommand.Execute<TPopupView>();
            OnViewCreated(*_view);
        }
        co_return _view;
    }
    /// For what is done once to a new view, before it has a parent.
    virtual void OnViewCreated(TPopupView&) {}

    void OnDispose() override {
        PopUpFlows::OnDispose();
        if (_view)
            _view->Destroy();
    }

    IInstantiateActorCommand& _instantiateActorCommand;
    /// Empty before the first opening.
    engine::Ref<TPopupView> _view;
};

} // namespace velmora
