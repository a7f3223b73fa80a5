/*
 * Decides which card may occupy a screen and carries the decision out. A claim asks the rule how
 * the newcomer meets the current holder, then waits, closes the holder or gives up, and looks at
 * the slot again after each wait.
 */
#include "ui/popups/card_slot.h"

#include "engine/async/wait.h"
#include "engine/base/errors.h"

namespace velmora {

// A window replaces a hint or another window but is refused by a guide, a dialog or an alarm. An
// alarm replaces all but another alarm.
CardTurn DecideCardTurn(CardRole up, CardRole coming) {
    if (up == CardRole::None || coming == CardRole::None)
        return CardTurn::Open;
    // What the module opens on its own comes after whatever is up.
    if (coming == CardRole::Guide || coming == CardRole::Hint)
        return CardTurn::Wait;
    if (coming == CardRole::Alarm)
        return up == CardRole::Alarm ? CardTurn::Refuse : CardTurn::Replace;
    // The player's own dialogs and windows.
    switch (up) {
    case CardRole::Hint:
    case CardRole::Window: return CardTurn::Replace;
    default: return CardTurn::Refuse;
    }
}

engine::Task<bool> CardSlot::ClaimAsync(engine::Ref<ICard> card, engine::CancellationToken token) {
    while (card && !token.IsCanceled()) {
        // Read anew on each pass, because another card may have taken the slot during the wait.
        const engine::Ref<ICard> up = _holder;
        if (!up || up == card) {
            SetHolder(card);
            co_return true;
        }
        switch (DecideCardTurn(up->Role(), card->Role())) {
        // A card without a role passes without becoming the holder.
        case CardTurn::Open: co_return true;
        case CardTurn::Refuse: co_return false;
        case CardTurn::Wait: try { co_await engine::WaitUntil([this, up] { return _holder != up || !up; }, token);
            } catch (const engine::OperationCanceled&) {
                co_return false;
            }
            break;
        case CardTurn::Replace:
            co_await up->GiveWayAsync(token);
            // One that could not close is not covered.
            if (_holder == up && up)
                co_return false;
            break;
        }
    }
    co_return false;
}

void CardSlot::Release(const ICard& card) {
    // A late release by a card that has already been replaced must not free its successor's slot.
    if (_holder.Get() == &card)
        SetHolder(nullptr);
}

void CardSlot::SetHolder(engine::Ref<ICard> card) {
    if (_holder == card)
        return;
    _holder = std::move(card);
    ChangedEvent.Raise();
}

} // namespace velmora
