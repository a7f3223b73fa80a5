/*
 * Wraps the add-wall panel's widgets: opacity goes to the canvas group, interactability to the
 * button, and a click comes out as AddWallEvent. The button is listened to only while the actor is
 * enabled.
 */
#include "screens/hud/add_wall_actor.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace velmora {

VELMORA_COMPONENT(GalleryAddWallPanelActor);

void GalleryAddWallPanelActor::Describe(engine::Fields& f) {
    f("_content", _content)("_back", _back)("_container", _container);
    f("_icon", _icon)("_canvasGroup", _canvasGroup)("_button", _button);
}

float GalleryAddWallPanelActor::Alpha() const {
    return _canvasGroup->Alpha();
}

void GalleryAddWallPanelActor::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

engine::RectTransform& GalleryAddWallPanelActor::IconRectTransform() const {
    return _icon->Owner().RectTransform();
}

bool GalleryAddWallPanelActor::Interactable() const {
    return _button->Interactable();
}

void GalleryAddWallPanelActor::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

void GalleryAddWallPanelActor::OnEnable() {
    // The lambda cannot be named again for removal, so OnDisable removes by owner. Each enabling
    // must be paired with a disabling, or a click would raise the event twice.
    _button->ClickEvent.Add(this, [this] { AddWallEvent.Raise(); });
}

void GalleryAddWallPanelActor::OnDisable() {
    _button->ClickEvent.RemoveAll(this);
}

} // namespace velmora
