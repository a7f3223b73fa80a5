#pragma once

#include "bridge/host_messages.h"
#include "engine/async/task.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

class IMessageBus;
class IRestService;
class PlayerData;
class Wallet;

/// Keeps the signed-in player's balances: first those of the player record, then whatever the host reports. Neither
/// source is ordered before the other; the latest wins. When another player signs in, both are zero until the record
/// of the new one, or the host, tells them. Lives on the object of its `Wallet`.
class WalletController final : public engine::Component, public engine::IInjectable {
public:
    int64_t Velmora() const { return _velmora; }
    int64_t VelmoraGold() const { return _velmoraGold; }
    void SetVelmora(int64_t value);
    void SetVelmoraGold(int64_t value);

    /// A balance as the host sends it: truncated toward zero and held to the range of the type; nothing for NaN.
    static std::optional<int64_t> ToBalance(double value);

    void Inject(engine::Container& container) override { container.Call(this, &WalletController::Construct); }
    void Describe(engine::Fields& f) override;

private:
    void Construct(IMessageBus& messageBus, IRestService& restService);
    void OnStart() override;
    void OnDestroy() override;
    void OnAccountChanged();
    engine::Task<> SetWalletFromBackend();
    void OnVelmorasChangedReceived(const VelmorasChangedReceived& message);
    void OnGoldVelmorasChangedReceived(const GoldVelmorasChangedReceived& message);
    Wallet& View();

    IMessageBus* _messageBus = nullptr;
    IRestService* _restService = nullptr;
    std::shared_ptr<PlayerData> _playerData;
    engine::Ref<Wallet> _wallet;
    int64_t _velmoraGold = 0, _velmora = 0;
};

} // namespace velmora
