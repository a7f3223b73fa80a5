/*
 * Draws the main message with the price and shows one of two extras beside it, the upgrade button
 * or the secondary message. Both setters store their value and redraw everything through
 * ApplyMode, as OnStart does, so they may come in either order. Between two setter calls the
 * message pairs the new value with the other's old one.
 */
#include "purchase/upgrade_prompt.h"

#include "core/assets/scriptable_string.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/tween/animation.h"

namespace velmora {

VELMORA_COMPONENT(UpgradePrompt);

void UpgradePrompt::SetMode(UpgradePromptMode mode) {
    _mode = mode;
    ApplyMode();
}

void UpgradePrompt::SetPrice(float price) {
    _price = price;
    ApplyMode();
}

void UpgradePrompt::PlayImageAnimation() {
    if (_imageAnimation)
        _imageAnimation->Play();
}

// Both extras are hidden first, so nothing shown for the last mode remains. A mode outside the
// enum leaves both hidden and the old message in place.
void UpgradePrompt::ApplyMode() {
    _secondaryMessageText->Owner().SetActive(false);
    _upgradeButton->Owner().SetActive(false);
    const ScriptableString* message = nullptr;
    switch (_mode) {
    case UpgradePromptMode::NoVelmora:
        _secondaryMessageText->Owner().SetActive(true);
        message = _mainMessageNoVelmora.get();
        break;
    case UpgradePromptMode::EnoughVelmora:
        _upgradeButton->Owner().SetActive(true);
        message = _mainMessageEnoughVelmora.get();
        break;
    }
    // The authored text is a pattern for {0} alone, never a format of its own.
    if (message)
        _mainMessageText->SetText(engine::Substitute(message->Value(), {engine::FloatText(_price)}));
}

void UpgradePrompt::Describe(engine::Fields& f) {
    f.Optional("_imageAnimation", _imageAnimation);
    f("_mainMessageText", _mainMessageText)("_secondaryMessageText", _secondaryMessageText);
    f("_upgradeButton", _upgradeButton)("_mode", _mode);
    f.Required("_mainMessageEnoughVelmora", _mainMessageEnoughVelmora);
    f.Required("_mainMessageNoVelmora", _mainMessageNoVelmora);
}

} // namespace velmora
