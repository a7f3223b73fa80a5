#pragma once

#include "model/backpack_item.h"
#include "ui/popups/popup_controller.h"

namespace velmora {

/// The card that describes one sneaker. It shows what it is given, and every opening starts with an empty card.
/// The operations do nothing while the card is closed.
class IGalleryItemInfoWindowController : public virtual IPopupControllerOf<None, None> {
public:
    /// Raised before the card starts to close itself.
    engine::Event<> CloseClickedEvent;
    /// The card stays as it is.
    engine::Event<> TryAgainEvent;

    /// Ignores null, and an item without a sneaker's figures.
    virtual void SetItemInfo(BackpackItemPtr data) = 0;
    /// `spinnerSpeed` is the time of half a loop, in seconds.
    virtual void ShowItemLoader(float spinnerSpeed) = 0;
    virtual void HideItemLoader() = 0;
    virtual void ShowTryAgain() = 0;
    virtual void HideTryAgain() = 0;
};

} // namespace velmora
