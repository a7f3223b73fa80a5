/*
 * Declares the scene component behind the gallery preferences window. It combines the common popup
 * view with the window's own interface, so the controller works through events and setters and
 * does not touch the controls. Its references and colours are filled in through Describe.
 */
#pragma once

#include "screens/chooser/choose_gallery_preferences_window.h"
#include "ui/widgets/click_relay.h"

namespace velmora {

namespace engine {
class Button;
class Image;
class InputField;
class Text;
} // namespace engine

class ChooseGalleryPreferencesWindowView final : public PopupView, public IChooseGalleryPreferencesWindowView {
public:
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Visibility() const override;
    void SetVisibility(std::string visibility) override;
    void CanSave(bool canSave) override;
    void CanReset(bool canReset) override;
    void SetData(const GalleryData& data) override;
    void SetVisibilityIcon(GalleryVisibilityType galleryVisibilityType) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<ClickRelay<engine::Button>> ClickRelays();

    // _visibility is the button that asks for the picker; the value's name is shown by
    // _visibilityTitle.
    engine::Ref<engine::Button> _backButton, _resetButton, _saveButton, _visibility;
    engine::Ref<engine::InputField> _name;
    engine::Ref<engine::Image> _nameUnderline;
    // Colours of the name's underline while the field is being edited and after editing ends.
    engine::Color _selectedUnderline{}, _unselectedUnderline{};
    engine::Ref<engine::Text> _visibilityTitle;
    engine::Ref<engine::SceneObject> _onlyMeVisibilityIcon, _friendsVisibilityIcon, _anyoneVisibilityIcon;

    GalleryVisibilityType _galleryVisibilityType = GalleryVisibilityType::OnlyMe;
};

} // namespace velmora
