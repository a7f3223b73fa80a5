/*
 * Connects the preferences window's controls to the events its controller listens to. Clicks go
 * through a table of relays and the name field through its own handlers, all attached on enable
 * and detached on disable. The name and the visibility are not stored separately: the getters read
 * them from the input field and the title text, so what is shown is what gets saved.
 */
#include "screens/chooser/choose_gallery_preferences_window_view.h"

#include "engine/base/enum.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(ChooseGalleryPreferencesWindowView);

void ChooseGalleryPreferencesWindowView::Describe(engine::Fields& f) {
    // The base describes its own fields; without this call they would be missing from the
    // description.
    PopupView::Describe(f);
    f("_backButton", _backButton)("_name", _name)("_nameUnderline", _nameUnderline)("_resetButton", _resetButton);
    f("_saveButton", _saveButton)("_selectedUnderline", _selectedUnderline);
    f("_unselectedUnderline", _unselectedUnderline)("_visibility", _visibility)("_visibilityTitle", _visibilityTitle);
    f("_onlyMeVisibilityIcon", _onlyMeVisibilityIcon)("_friendsVisibilityIcon", _friendsVisibilityIcon);
    f("_anyoneVisibilityIcon", _anyoneVisibilityIcon);
}

const std::string& ChooseGalleryPreferencesWindowView::Name() const {
    return _name->GetText();
}

void ChooseGalleryPreferencesWindowView::SetName(std::string name) {
    _name->SetText(std::move(name));
}

// The controller parses this text back into a value, so the title has to carry an enum name rather
// than a free or translated label.
const std::string& ChooseGalleryPreferencesWindowView::Visibility() const {
    return _visibilityTitle->GetText();
}

void ChooseGalleryPreferencesWindowView::SetVisibility(std::string visibility) {
    _visibilityTitle->SetText(std::move(visibility));
}

void ChooseGalleryPreferencesWindowView::CanSave(bool canSave) {
    _saveButton->SetInteractable(canSave);
}

void ChooseGalleryPreferencesWindowView::CanReset(bool canReset) {
    _resetButton->SetInteractable(canReset);
}

void ChooseGalleryPreferencesWindowView::SetData(const GalleryData& data) {
    SetName(data.Name);
    SetVisibility(engine::EnumName(data.VisibilityType));
    SetVisibilityIcon(data.VisibilityType);
}

// The three comparisons exclude one another, so one icon at most is active; a value outside the
// three hides them all.
void ChooseGalleryPreferencesWindowView::SetVisibilityIcon(GalleryVisibilityType galleryVisibilityType) {
    _galleryVisibilityType = galleryVisibilityType;
    _onlyMeVisibilityIcon->SetActive(galleryVisibilityType == GalleryVisibilityType::OnlyMe);
    _friendsVisibilityIcon->SetActive(galleryVisibilityType == GalleryVisibilityType::FriendsOnly);
    _anyoneVisibilityIcon->SetActive(galleryVisibilityType == GalleryVisibilityType::Anyone);
}

// Built anew at each call, from the same pairs for connecting and disconnecting. A button added
// here is therefore handled in both places.
std::vector<ClickRelay<engine::Button>> ChooseGalleryPreferencesWindowView::ClickRelays() {
    return {{_saveButton, &SaveEvent},
            {_backButton, &ExitEvent},
            {_visibility, &VisibilitySetupNeedEvent},
            {_resetButton, &ResetEvent}};
}

void ChooseGalleryPreferencesWindowView::OnEnable() {
    ConnectClickRelays(this, ClickRelays());
    _name->ValueChangedEvent.Add(this, [this](std::string text) { NameChangedEvent.Raise(std::move(text)); });
    // The underline shows whether the name is being edited: one colour from selection on, the
    // other once editing ends.
    _name->EndEditEvent.Add(this, [this] { _nameUnderline->SetColor(_unselectedUnderline); });
    _name->SelectEvent.Add(this, [this] { _nameUnderline->SetColor(_selectedUnderline); });
}

void ChooseGalleryPreferencesWindowView::OnDisable() {
    DisconnectClickRelays(this, ClickRelays());
    // The field can already be gone when the view is disabled, for instance while its scene is
    // torn down.
    if (_name) {
        _name->ValueChangedEvent.RemoveAll(this);
        _name->EndEditEvent.RemoveAll(this);
        _name->SelectEvent.RemoveAll(this);
    }
}

} // namespace velmora
