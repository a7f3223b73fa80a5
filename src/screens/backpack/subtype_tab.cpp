/*
 * Drives one pooled icon tab. On creation it keeps the authored sprite as the fallback for SetIcon
 * and passes clicks on the layer button out as SubtypeClickEvent. Clickability lives in the button
 * itself, while selection is a flag mirrored in the alpha of the switcher image.
 */
#include "screens/backpack/subtype_tab.h"

#include "core/extensions.h"
#include "engine/canvas/button.h"
#include "ui/widgets/image_actor.h"

namespace velmora {

VELMORA_COMPONENT(BackpackSubtypeActor);

void BackpackSubtypeActor::Describe(engine::Fields& f) {
    f("_imageActor", _imageActor)("_layerButton", _layerButton)("_switcher", _switcher);
}

void BackpackSubtypeActor::OnCreate() {
    _authoredIcon = _imageActor->Owner().RequireComponent<engine::Image>().Sprite();
    _layerButton->ClickEvent.Add(this, [this] { SubtypeClickEvent.Raise(this); });
}

void BackpackSubtypeActor::SetData(BackpackSubtypeData subtypeData) {
    _data = std::move(subtypeData);
    // Read from the stored data, because the parameter has already been moved from.
    Id = _data.Id;
}

bool BackpackSubtypeActor::Active() const {
    return _layerButton->Interactable();
}

void BackpackSubtypeActor::SetInteractable(bool interactable) {
    _layerButton->SetInteractable(interactable);
}

const SpriteSequencePtr& BackpackSubtypeActor::Icon() const {
    return _imageActor->Icon();
}

void BackpackSubtypeActor::SetIcon(SpriteSequencePtr icon) {
    // A pooled tab would otherwise go on showing the icon of its last subtype.
    _imageActor->SetIcon(icon ? std::move(icon) : SpriteSequence::FromSprite(_authoredIcon));
}

void BackpackSubtypeActor::ShowSelected(bool selected) {
    Selected = selected;
    // Only the alpha changes, so the switcher stays active while unselected.
    ImageExtensions::SetAlpha(*_switcher, selected ? 1 : 0);
}

} // namespace velmora
