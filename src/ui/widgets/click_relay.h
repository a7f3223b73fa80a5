#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

#include <vector>

namespace velmora {

/// A button of a view and the view's own event that its clicks raise, so that a controller hears the view and not its
/// parts. The button is anything with a `ClickEvent`: a `ButtonActor` or a bare `engine::Button`.
template <class ButtonType>
struct ClickRelay {
    engine::Ref<ButtonType> Button;
    engine::Event<>* Event;
};

/// Raises each relay's event on its button's clicks, on behalf of `owner`, which holds the events. A view connects its
/// relays when it is enabled and disconnects them when it is disabled.
template <class ButtonType>
void ConnectClickRelays(const engine::Object* owner, const std::vector<ClickRelay<ButtonType>>& relays) {
    for (const ClickRelay<ButtonType>& relay : relays)
        relay.Button->ClickEvent.Add(owner, [event = relay.Event] { event->Raise(); });
}

/// Takes every handler of `owner` off the relays' buttons; a button that is already gone is passed over.
template <class ButtonType>
void DisconnectClickRelays(const engine::Object* owner, const std::vector<ClickRelay<ButtonType>>& relays) {
    for (const ClickRelay<ButtonType>& relay : relays)
        if (relay.Button)
            relay.Button->ClickEvent.RemoveAll(owner);
}

} // namespace velmora
