/*
 * Turns a value into a row of lit and unlit bars. The bars are collected once on creation, and
 * SetStat then gives each of them one of two sprites.
 */
#include "screens/backpack/item_info_stat_actor.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(GalleryItemInfoWindowStatActor);

void GalleryItemInfoWindowStatActor::Describe(engine::Fields& f) {
    f("_activeSprite", _activeSprite)("_inactiveSprite", _inactiveSprite)("_barParent", _barParent)("_title", _title);
}

void GalleryItemInfoWindowStatActor::OnCreate() {
    _barImages = _barParent->GetComponentsInChildren<engine::Image>();
    // Bars hidden at creation are dropped and do not count as steps of the scale.
    std::erase_if(_barImages, [](const auto& image) { return !image->Owner().IsActiveInHierarchy(); });
}

void GalleryItemInfoWindowStatActor::SetStat(float stat) {
    _stat = stat;
    for (size_t bar = 0; bar < _barImages.size(); ++bar) {
        // With five bars the upper ends are 0.2, 0.4, 0.6, 0.8 and 1, so a value of 0.5 lights
        // two. Without bars the loop never divides.
        const float upperEnd = static_cast<float>(bar + 1) / static_cast<float>(_barImages.size());
        _barImages[bar]->SetSprite(stat >= upperEnd ? _activeSprite : _inactiveSprite);
    }
}

const std::string& GalleryItemInfoWindowStatActor::Title() const {
    return _title->GetText();
}

void GalleryItemInfoWindowStatActor::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

} // namespace velmora
