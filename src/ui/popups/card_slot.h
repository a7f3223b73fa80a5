#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace velmora {

/// What a card is to the others: popups, windows and tooltips that take the player's attention are cards, and one
/// screen shows one of them at a time. HUD panels and overlays are not cards.
enum class CardRole {
    None,
    /// The first visit's help, which the module opens on its own, one card after the other.
    Guide,
    /// A tip that the module shows once, after something the player did.
    Hint,
    /// A question that the player has to answer before anything else.
    Dialog,
    /// What the player opened: the backpack, an item's card, the guides asked for, the whole chat.
    Window,
    /// A failure that the player has to see.
    Alarm,
};

/// How an opening meets the card that is up: it opens, waits until that one has closed, closes it and takes its
/// place, or is refused.
enum class CardTurn { Open, Wait, Replace, Refuse };

/// The rule of the screen. The module's own cards never cover what the player opened, and wait for it instead;
/// the player's cards take each other's place, but not that of a question or of the first visit's help.
CardTurn DecideCardTurn(CardRole up, CardRole coming);

class ICard : public virtual engine::Object {
public:
    virtual CardRole Role() const = 0;
    /// Closes the card so that another takes its place.
    virtual engine::Task<> GiveWayAsync(engine::CancellationToken token) = 0;
};

/// The one card of a screen. A card claims the slot before it opens and releases it once it has closed; a card that
/// is gone releases it too.
class CardSlot final : public virtual engine::Object {
public:
    /// Raised when the slot is taken or freed.
    engine::Event<> ChangedEvent;

    /// Whether `card` may open now, after it waited for the card that was up or closed it. The card that holds the
    /// slot may open again. A cancelled token refuses.
    engine::Task<bool> ClaimAsync(engine::Ref<ICard> card, engine::CancellationToken token);
    /// Frees the slot if `card` holds it.
    void Release(const ICard& card);
    engine::Ref<ICard> Holder() const { return _holder; }

private:
    void SetHolder(engine::Ref<ICard> card);

    engine::Ref<ICard> _holder;
};

} // namespace velmora
