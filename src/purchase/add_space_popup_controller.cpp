/*
 * Fills the popup's prompt from the gallery metadata and the wallet. `OnStart` hides the canvas
 * and reads a first price; `SetPrompt` reads the price again and chooses the mode by the player's
 * gold.
 */
#include "purchase/add_space_popup_controller.h"

#include "backend/record_data.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "purchase/add_space_popup.h"
#include "purchase/upgrade_prompt.h"
#include "purchase/wallet_controller.h"

namespace velmora {

VELMORA_COMPONENT(AddSpacePopupController);

void AddSpacePopupController::OnStart() {
    Owner().RequireComponent<engine::Canvas>().SetEnabled(false);
    // Stands until `ReadPrice` has an answer, and stays if that brings no metadata.
    Popup().Prompt().SetPrice(0);
    ReadPrice().Forget();
}

engine::Task<> AddSpacePopupController::ReadPrice() {
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData->GetDto();
    if (instances && instances->Metadata)
        Popup().Prompt().SetPrice(instances->Metadata->SpacePrice);
}

engine::Task<bool> AddSpacePopupController::SetPrompt() {
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData->GetDto();
    // False leaves the prompt's price and mode as they were.
    if (!instances || !instances->Metadata)
        co_return false;
    UpgradePrompt& prompt = Popup().Prompt();
    prompt.SetPrice(instances->Metadata->SpacePrice);
    // An exact match is enough: a price of 100 passes with 100 gold and fails with 99.
    const bool isEnough = prompt.Price() <= static_cast<float>(_walletController->VelmoraGold());
    prompt.SetMode(isEnough ? UpgradePromptMode::EnoughVelmora : UpgradePromptMode::NoVelmora);
    co_return true;
}

void AddSpacePopupController::EnoughVelmoraToggle_onValueChanged(bool value) {
    // Sets the mode without asking the wallet; the next successful `SetPrompt` overrides it.
    Popup().Prompt().SetMode(value ? UpgradePromptMode::EnoughVelmora : UpgradePromptMode::NoVelmora);
}

AddSpacePopup& AddSpacePopupController::Popup() {
    if (!_popup)
        _popup = &Owner().RequireComponent<AddSpacePopup>();
    return *_popup;
}

void AddSpacePopupController::Describe(engine::Fields& f) {
    f.Required("_galleryInstancesData", _galleryInstancesData)("_walletController", _walletController);
}

} // namespace velmora
