/*
 * Puts a text label for developers into the layout's panels layer and activates it on creation.
 * Texts go from the controller to the actor and on to its text component.
 */
#include "screens/hud/debug_overlay.h"

#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "engine/base/errors.h"
#include "engine/canvas/text.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

VELMORA_COMPONENT(DebugActor);

void DebugActor::Describe(engine::Fields& f) {
    // Optional, so an actor without a label still loads; Show then does nothing.
    f.Optional("_text", _text);
}

void DebugActor::Show(const std::string& text) {
    if (_text)
        _text->SetText(text);
}

DebugController::DebugController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand)
    : _debugActor(instantiateActorCommand.Execute<IDebugActor>()) {
    getActorCommand.Execute<IUILayoutActor>()->AddUIActor(*_debugActor, UILayoutLayerType::Panels);
    _debugActor->SetActive(true);
}

void DebugController::Show(const std::string& text) {
    // Without an actor the text is dropped, not kept for later.
    if (_debugActor)
        _debugActor->Show(text);
}

void DebugController::Hide() {
    throw engine::NotImplemented();
}

void DebugController::OnDispose() {
    throw engine::NotImplemented();
}

} // namespace velmora
