/*
 * Turns the popup's two button clicks into events: an upgrade request at once, and a close only
 * after the outro. It listens while enabled, and drops its own subscribers when destroyed.
 */
#include "purchase/add_space_popup.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "purchase/upgrade_prompt.h"
#include "ui/widgets/ui_state_animation.h"

namespace velmora {

VELMORA_COMPONENT(AddSpacePopup);

UiStateAnimation& AddSpacePopup::Animation() {
    if (!_animation)
        _animation = &Owner().RequireComponent<UiStateAnimation>();
    return *_animation;
}

void AddSpacePopup::OnEnable() {
    _upgradeButton->ClickEvent.Add(this, &AddSpacePopup::OnUpgradeClicked);
    _closeButton->ClickEvent.Add(this, &AddSpacePopup::OnCloseClicked);
}

void AddSpacePopup::OnDisable() {
    if (_upgradeButton)
        _upgradeButton->ClickEvent.RemoveAll(this);
    if (_closeButton)
        _closeButton->ClickEvent.RemoveAll(this);
}

void AddSpacePopup::OnDestroy() {
    OnUpgradeRequest.Clear();
    OnClose.Clear();
}

engine::Task<> AddSpacePopup::CloseAsync() {
    // `OnClose` must follow the outro: `AddSpaceController` answers it by bringing the add-space
    // button back, which would otherwise slide in while the popup is still going out.
    co_await Animation().PlayOutro();
    OnClose.Raise();
}

void AddSpacePopup::Describe(engine::Fields& f) {
    f("_upgradePrompt", _upgradePrompt)("_upgradeButton", _upgradeButton)("_closeButton", _closeButton);
}

} // namespace velmora
