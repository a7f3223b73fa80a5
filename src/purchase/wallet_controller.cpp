/*
 * Holds two balances and pushes each change straight to the Wallet on the same object. OnStart
 * subscribes to the host's messages and to account changes, then asks for the player record; these
 * paths all end in SetVelmora and SetVelmoraGold, which keep field and view in step. Construct
 * must have run before OnStart, which uses both services unchecked.
 */
#include "purchase/wallet_controller.h"

#include "backend/record_data.h"
#include "backend/rest_service.h"
#include "core/messages/message_bus.h"
#include "engine/scene/scene_object.h"
#include "purchase/wallet.h"

#include <cmath>
#include <limits>

namespace velmora {

VELMORA_COMPONENT(WalletController);

// 12.9 becomes 12, -3.7 becomes -3, and an infinity becomes the limit on its side. NaN is tested
// first because its comparisons are all false, which would let it through to the cast.
std::optional<int64_t> WalletController::ToBalance(double value) {
    using Limits = std::numeric_limits<int64_t>;
    if (std::isnan(value))
        return std::nullopt;
    // 2^63 is the first double past the range; -2^63 is still in it. A cast outside the range is undefined.
    if (value >= -static_cast<double>(Limits::min()))
        return Limits::max();
    if (value < static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<int64_t>(value);
}

void WalletController::Construct(IMessageBus& messageBus, IRestService& restService) {
    _messageBus = &messageBus;
    _restService = &restService;
}

void WalletController::OnStart() {
    _messageBus->Subscribe<GoldVelmorasChangedReceived>(this, &WalletController::OnGoldVelmorasChangedReceived);
    _messageBus->Subscribe<VelmorasChangedReceived>(this, &WalletController::OnVelmorasChangedReceived);
    _restService->AccountChangedEvent.Add(this, &WalletController::OnAccountChanged);
    SetWalletFromBackend().Forget();
}

void WalletController::OnDestroy() {
    // A bus that is still null means Construct has not run, so there is nothing to undo.
    if (!_messageBus)
        return;
    _messageBus->Unsubscribe<GoldVelmorasChangedReceived>(this, &WalletController::OnGoldVelmorasChangedReceived);
    _messageBus->Unsubscribe<VelmorasChangedReceived>(this, &WalletController::OnVelmorasChangedReceived);
    _restService->AccountChangedEvent.Remove(this, &WalletController::OnAccountChanged);
}

void WalletController::OnAccountChanged() {
    SetVelmora(0);
    SetVelmoraGold(0);
    SetWalletFromBackend().Forget();
}

engine::Task<> WalletController::SetWalletFromBackend() {
    // The count is read before the wait and compared after it: if the account changed meanwhile,
    // this answer belongs to the former player and would overwrite what OnAccountChanged has set.
    const uint64_t account = RestService::AccountChanges();
    const std::shared_ptr<PlayerDto> player = co_await _playerData->GetDto();
    if (!player || account != RestService::AccountChanges())
        co_return;
    SetVelmora(player->VelmorasTotal);
    SetVelmoraGold(player->GoldVelmorasTotal);
}

void WalletController::OnVelmorasChangedReceived(const VelmorasChangedReceived& message) {
    // An absent field or a NaN leaves the balance as it was.
    if (const auto balance = message.Data.Velmoras ? ToBalance(*message.Data.Velmoras) : std::nullopt)
        SetVelmora(*balance);
}

void WalletController::OnGoldVelmorasChangedReceived(const GoldVelmorasChangedReceived& message) {
    if (const auto balance = message.Data.GoldVelmoras ? ToBalance(*message.Data.GoldVelmoras) : std::nullopt)
        SetVelmoraGold(*balance);
}

void WalletController::SetVelmora(int64_t value) {
    _velmora = value;
    View().SetVelmora(_velmora);
}

void WalletController::SetVelmoraGold(int64_t value) {
    _velmoraGold = value;
    View().SetGoldVelmora(_velmoraGold);
}

// Found on first use and kept, so the setters do not depend on OnStart.
Wallet& WalletController::View() {
    if (!_wallet)
        _wallet = &Owner().RequireComponent<Wallet>();
    return *_wallet;
}

void WalletController::Describe(engine::Fields& f) {
    f.Required("_playerData", _playerData);
}

} // namespace velmora
