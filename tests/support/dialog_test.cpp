/*
 * Sets up a scene in which dialogs can be opened, and answers what the canvas shows. The
 * constructor edits the bootstrap scene's document, mounts the result under another name, loads it
 * and binds the gallery tooltip. The queries ask the engine anew at each call, so they tell of the
 * current state.
 */
#include "support/dialog_test.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "ui/screen/screen_service.h"
#include "ui/tooltips/choose_gallery_tooltip.h"

#include <algorithm>

namespace velmora {

DialogTest::DialogTest() {
    engine::Json scene = engine::AuthoredDocument("scenes/bootstrap");
    // The first object is the scene's root. Its bootstrap component is replaced with a disabled
    // one, so that the scene loads without the start-up running.
    engine::Json& root = scene.Find("objects")->Items().front();
    *root.Find("components")->Find("BootstrapSceneRoot") =
        engine::Json::Parse(R"({"_sceneContext": "#", "enabled": false})");
    root.Find("children")->Items().push_back(engine::AuthoredDocument("config/gallery_help"));
    engine::MountAssetFile("scenes/dialogs.json", scene.Write());
    engine::LoadScene("Dialogs");

    Container().Bind<IChooseGalleryTooltipController>().To<ChooseGalleryTooltipController>();
    Container().Bind<IChooseGalleryTooltipView>().FromInstance(
        engine::LoadTemplate("views/tooltips/choose_gallery").GetComponent<ChooseGalleryTooltipView>());
    Step();
}

// Looks the scene up by name, so it can be used only once "Dialogs" is loaded.
engine::Container& DialogTest::Container() const {
    return engine::SceneContext::Of("Dialogs").GetContainer();
}

bool DialogTest::IsShown(const std::string& name) {
    return std::ranges::any_of(engine::ListCanvasObjects(),
                               [&](const auto& shown) { return shown.Object->Name() == name; });
}

bool DialogTest::ShowsText(const std::string& text) {
    // The whole text has to match; a part of a caption is not found.
    return std::ranges::any_of(engine::ListCanvasObjects(), [&](const auto& shown) { return shown.Text == text; });
}

bool DialogTest::IsBlocked(engine::Vector2 point) {
    // Whatever the raycast hits counts as blocking, not just a dialog.
    return engine::EventSystem::Current().Raycast(point) != nullptr;
}

} // namespace velmora
