#pragma once

#include "screens/shop/shop_info_window.h"
#include "visit/state_interfaces.h"
#include "visit/visit_state.h"

namespace velmora {

class IGallerySceneController;

/// Shows the shop's info window while the screen is wide, and the request to turn the phone while it is upright. The
/// window's back button leads to the shop's preview.
class GalleryShopInfoState final : public VisitState, public IGalleryShopInfoState {
public:
    GalleryShopInfoState(StateServices& services, IGallerySceneController& owner);

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;
    void OnScreenOrientationChanging(engine::ScreenOrientation orientation) override;
    void OnScreenOrientationChanged(engine::ScreenOrientation orientation) override;
    void OnBackClicked();

    IGalleryShopInfoWindowController& _galleryShopInfoWindowController;
    /// What the window is opened with. Nothing gives it any yet, so the window shows its own texts.
    GalleryShopInfoWindowDataPtr _data;
};

} // namespace velmora
