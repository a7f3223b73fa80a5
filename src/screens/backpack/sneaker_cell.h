#pragma once

#include "screens/backpack/item_cell.h"

namespace velmora {

namespace engine {
class Slider;
}

class IBackpackWindowSneakerItemActor : public virtual IBackpackWindowItemActor {};
class IBackpackWindowSneakerNftItemActor : public virtual IBackpackWindowSneakerItemActor {};

/// A cell that also shows a sneaker's durability, boost rate and condition.
class BackpackWindowSneakerItemActor : public BackpackWindowItemActor, public virtual IBackpackWindowSneakerItemActor {
public:
    /// Throws `std::bad_cast` for an item without a sneaker's figures.
    void SetData(BackpackItemData data, const ISettingsService& settingsService, bool setScale) final;

    void Describe(engine::Fields& f) final;

private:
    std::string IconUrl() const final { return Sneaker().Stats().SneakerImageUrl; }
    const IBackpackGalleryItem& Sneaker() const;

    engine::Ref<engine::Text> _shield, _statePercentageText, _statText;
    engine::Ref<engine::Slider> _stateSlider;
};

/// Gives NFT sneakers a template and a pool of their own.
class BackpackWindowSneakerNftItemActor final : public BackpackWindowSneakerItemActor,
                                                public IBackpackWindowSneakerNftItemActor {};

} // namespace velmora
