#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

#include <memory>

namespace velmora {

class AddSpacePopup;
class GalleryInstancesData;
class WalletController;

/// Fills the add-space popup in before it opens: the price of a space, and whether the gold covers it.
class AddSpacePopupController final : public engine::Component {
public:
    /// Reads the price, then chooses the prompt. False, leaving the prompt as it was, while the price is not known.
    engine::Task<bool> SetPrompt();
    /// For a developer's toggle.
    void EnoughVelmoraToggle_onValueChanged(bool value);

    void Describe(engine::Fields& f) override;

private:
    void OnStart() override;
    engine::Task<> ReadPrice();
    AddSpacePopup& Popup();

    std::shared_ptr<GalleryInstancesData> _galleryInstancesData;
    engine::Ref<WalletController> _walletController;
    engine::Ref<AddSpacePopup> _popup;
};

} // namespace velmora
