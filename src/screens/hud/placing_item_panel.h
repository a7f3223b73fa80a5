/*
 * Declares the panel for placing an item as a view that slides and a controller that reports the
 * cancel. A click travels from the button through the CancelEvent of the view to that of the
 * controller, so outside code needs only the controller.
 */
#pragma once

#include "screens/hud/rising_panel_view.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

class IMessageBus;

class IGalleryPlacingItemPanelView : public virtual IPopUpView {
public:
    // Raised by each click on the cancel button; the controller subscribes to it only between
    // opening and closing.
    engine::Event<> CancelEvent;

    // Completes when the slide in has ended, which the controller awaits before it posts its
    // message.
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
};

class GalleryPlacingItemPanelView final : public RisingPanelView, public IGalleryPlacingItemPanelView {
public:
    engine::Task<> Show() override { return Rise(); }
    engine::Task<> Hide() override { return Sink(); }

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _cancelButton, _selectAPlaceButton;
};

/// Asks the player to select a place for an item. Once it has slid in, it posts `UnblockFromUiMessage`.
class IGalleryPlacingItemPanelController : public virtual IPopupControllerOf<> {
public:
    // Passes on the cancel of the view. The panel does not close itself on it, so that is left to
    // the listener.
    engine::Event<> CancelEvent;
};

class GalleryPlacingItemPanelController final : public PooledPopUpController<IGalleryPlacingItemPanelView>,
                                                public IGalleryPlacingItemPanelController {
public:
    GalleryPlacingItemPanelController(IInstantiateActorCommand& instantiateActorCommand, IMessageBus& messageBus)
        : PooledPopUpController(instantiateActorCommand), _messageBus(messageBus) {}

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) override;
    void OnCancel() { CancelEvent.Raise(); }

    IMessageBus& _messageBus;
};

} // namespace velmora
