/*
 * Drives one category tab, whose toggle is the single source of selection: a change of it reaches
 * OnToggleChanged, which recolours the title and, on switching on, raises the event with the tab's
 * category. SetData has to come before the toggle changes, because that handler throws without
 * data. SelectVisual bypasses the toggle and so raises nothing.
 */
#include "screens/backpack/category_tab.h"

#include "engine/base/errors.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"

namespace velmora {

VELMORA_COMPONENT(BackpackWindowCategoryActor);

void BackpackWindowCategoryActor::Describe(engine::Fields& f) {
    f("_contentSizeFitter", _contentSizeFitter)("_horizontalLayoutGroup", _horizontalLayoutGroup);
    f("_tabToggle", _tabToggle)("_title", _title);
    f("_selectedColor", _selectedColor)("_unselectedColor", _unselectedColor);
}

void BackpackWindowCategoryActor::OnCreate() {
    _tabToggle->ValueChangedEvent.Add(this, &BackpackWindowCategoryActor::OnToggleChanged);
}

const AvatarItemCategoryData& BackpackWindowCategoryActor::Data() const {
    if (!_data)
        throw engine::InvalidOperation("Backpack category data is null.");
    return *_data;
}

const std::string& BackpackWindowCategoryActor::Title() const {
    return _title->GetText();
}

void BackpackWindowCategoryActor::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

bool BackpackWindowCategoryActor::Selected() const {
    return _tabToggle->IsOn();
}

void BackpackWindowCategoryActor::SetData(AvatarItemCategoryData tabData,
                                          engine::Ref<engine::ToggleGroup> toggleGroup) {
    // Stored before the toggle joins its group, so that a change of the toggle from here on finds
    // its category.
    _data = std::move(tabData);
    SetTitle(_data->Title);
    _tabToggle->SetGroup(std::move(toggleGroup));
    // The layout components are on just for this one rebuild, so a later SetTitle alone does not
    // resize the tab.
    SetLayoutEnabled(true);
    engine::RebuildLayoutNow(Transform());
    SetLayoutEnabled(false);
}

void BackpackWindowCategoryActor::SetLayoutEnabled(bool enabled) {
    _horizontalLayoutGroup->SetEnabled(enabled);
    _contentSizeFitter->SetEnabled(enabled);
}

void BackpackWindowCategoryActor::OnToggleChanged(bool isOn) {
    // Read before the branch, so switching off also throws on a tab without data.
    const AvatarItemCategoryData& category = Data();
    _title->SetColor(isOn ? _selectedColor : _unselectedColor);
    if (isOn)
        CategorySelectedEvent.Raise(category);
}

void BackpackWindowCategoryActor::SelectVisual() {
    _title->SetColor(_selectedColor);
}

void BackpackWindowCategoryActor::UnselectVisual() {
    _title->SetColor(_unselectedColor);
    Unselect();
}

void BackpackWindowCategoryActor::Select() {
    // Going off first makes the next line a real change, even if the tab was already on.
    Unselect();
    _tabToggle->SetOn(true);
}

void BackpackWindowCategoryActor::Unselect() {
    _tabToggle->SetOn(false);
}

} // namespace velmora
