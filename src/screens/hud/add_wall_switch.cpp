/*
 * Lets a scene toggle drive the add-wall panel, and switches the toggle off when the panel fades
 * out of view. Inject has to run before OnEnable, which uses the controller without a null check.
 */
#include "engine/canvas/toggle.h"
#include "engine/inject/container.h"
#include "screens/hud/add_wall_panel.h"

namespace velmora {

/// For developers: put it in the gallery scene, and a toggle named "AddWallPanelToggle" shows and hides the add-wall
/// panel.
class GalleryAddWallTest final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override {
        _addWallPanelController = container.Resolve<IGalleryAddWallPanelController>();
    }

private:
    void OnEnable() override {
        // Looked up by name only while there is no toggle yet. If none is found, the component
        // works on without it and searches again at the next enable.
        if (!_addWallPanelToggle)
            if (const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find("AddWallPanelToggle"))
                _addWallPanelToggle = object->GetComponent<engine::Toggle>();
        if (_addWallPanelToggle)
            _addWallPanelToggle->ValueChangedEvent.Add(this, &GalleryAddWallTest::OnToggled);
        _addWallPanelController->AddWallHiddenEvent.Add(this, &GalleryAddWallTest::OnHidden);
    }

    void OnDisable() override {
        if (_addWallPanelToggle)
            _addWallPanelToggle->ValueChangedEvent.RemoveAll(this);
        // Unlike OnEnable, this copes with a controller that was never injected.
        if (_addWallPanelController)
            _addWallPanelController->AddWallHiddenEvent.RemoveAll(this);
    }

    void OnToggled(bool on) {
        if (on)
            _addWallPanelController->Show();
        else
            _addWallPanelController->Hide();
    }

    // Reached when the panel's alpha falls to the threshold, not through Hide, which does not
    // raise this event.
    void OnHidden() {
        if (_addWallPanelToggle)
            _addWallPanelToggle->SetOn(false);
    }

    engine::Ref<IGalleryAddWallPanelController> _addWallPanelController;
    engine::Ref<engine::Toggle> _addWallPanelToggle;
};

VELMORA_COMPONENT(GalleryAddWallTest);

} // namespace velmora
