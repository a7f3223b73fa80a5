#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/click_relay.h"

#include <vector>

namespace velmora {

class ButtonActor;
class IScreenService;

/// What the shop's panels over a gallery have in common: buttons that slide in and out together.
class IShopPanelView : public virtual IPopUpView {
public:
    /// Jumps the buttons out of sight, then slides them in.
    virtual engine::Task<> Show(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
    /// Jumps the buttons into place, then slides them out.
    virtual engine::Task<> Hide(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
};

class ShopPanelView : public PopupView, public virtual IShopPanelView {
public:
    engine::Task<> Show(float duration, const IScreenService& screenService, engine::CancellationToken token) final;
    engine::Task<> Hide(float duration, const IScreenService& screenService, engine::CancellationToken token) final;

protected:
    using ClickRelay = velmora::ClickRelay<ButtonActor>;

    virtual std::vector<ClickRelay> ClickRelays() = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

} // namespace velmora
