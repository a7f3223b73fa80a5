/*
 * Adds a sneaker's figures to the common cell, choosing separate text templates for NFT and other
 * sneakers. The base class fills the cell first, and the figures are then read back from the data
 * it stored.
 */
#include "screens/backpack/sneaker_cell.h"

#include "core/settings/settings_service.h"
#include "core/string_number_formatter_helper.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/text/format.h"

namespace velmora {

VELMORA_COMPONENT(BackpackWindowSneakerItemActor);
VELMORA_COMPONENT(BackpackWindowSneakerNftItemActor);

void BackpackWindowSneakerItemActor::Describe(engine::Fields& f) {
    BackpackWindowItemActor::Describe(f);
    f("_shield", _shield)("_statText", _statText);
    f("_statePercentageText", _statePercentageText)("_stateSlider", _stateSlider);
}

const IBackpackGalleryItem& BackpackWindowSneakerItemActor::Sneaker() const {
    // The cast is to a reference, so an item of another kind throws instead of giving null.
    return dynamic_cast<const IBackpackGalleryItem&>(*Data().FirstItem());
}

void BackpackWindowSneakerItemActor::SetData(BackpackItemData data, const ISettingsService& settingsService,
                                             bool setScale) {
    // Must come first, since Sneaker() reads the stored stack. An unsuitable item therefore throws
    // only after the common part has been filled.
    BackpackWindowItemActor::SetData(std::move(data), settingsService, setScale);
    const IBackpackGalleryItem& sneaker = Sneaker();
    const GalleryInventorySettings& settings = settingsService.Gallery().Backpack;

    _statText->SetText(engine::Substitute(sneaker.IsNft() ? settings.MaxBoostRateNft : settings.MaxBoostRate,
                                          {StringNumberFormatterHelper::KiloFormat(sneaker.MaxBoostRate())}));
    _shield->SetText(engine::Substitute(sneaker.IsNft() ? settings.DurabilityNft : settings.Durability,
                                        {std::to_string(sneaker.Stats().Durability)}));
    _statePercentageText->SetText(engine::FloatText(sneaker.Condition()) + "%");
    // Condition is a percentage while the slider takes a fraction: 75 sets it to 0.75.
    _stateSlider->SetValue(sneaker.Condition() * 0.01f);
}

} // namespace velmora
