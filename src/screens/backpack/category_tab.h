#pragma once

#include "engine/base/event.h"
#include "model/backpack_data.h"
#include "ui/layout/ui_actor.h"

#include <optional>
#include <string>

namespace velmora {

namespace engine {
class RowLayout;
class SizeFitter;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine

/// The text tab of one category.
class IBackpackWindowCategoryActor : public virtual IUIActor {
public:
    /// Raised when the toggle goes on, also while the tab is hidden.
    engine::Event<AvatarItemCategoryData> CategorySelectedEvent;

    /// Throws for a tab that has none.
    virtual const AvatarItemCategoryData& Data() const = 0;
    const std::string& Id() const { return Data().Id; }
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual bool Selected() const = 0;
    virtual engine::Toggle& Toggle() const = 0;

    /// Sizes the tab to the category's title. The group may be empty.
    virtual void SetData(AvatarItemCategoryData tabData, engine::Ref<engine::ToggleGroup> toggleGroup) = 0;
    /// Colours the title only.
    virtual void SelectVisual() = 0;
    /// Also switches the toggle off.
    virtual void UnselectVisual() = 0;
    /// Raises `CategorySelectedEvent` once, whatever the toggle's state.
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

class BackpackWindowCategoryActor final : public BaseUIActor, public IBackpackWindowCategoryActor {
public:
    const AvatarItemCategoryData& Data() const override;
    const std::string& Title() const override;
    void SetTitle(std::string title) override;
    bool Selected() const override;
    engine::Toggle& Toggle() const override { return *_tabToggle; }

    void SetData(AvatarItemCategoryData tabData, engine::Ref<engine::ToggleGroup> toggleGroup) override;
    void SelectVisual() override;
    void UnselectVisual() override;
    void Select() override;
    void Unselect() override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    void OnToggleChanged(bool isOn);
    void SetLayoutEnabled(bool enabled);

    engine::Ref<engine::SizeFitter> _contentSizeFitter;
    engine::Ref<engine::RowLayout> _horizontalLayoutGroup;
    engine::Ref<engine::Toggle> _tabToggle;
    engine::Ref<engine::Text> _title;
    engine::Color _selectedColor, _unselectedColor;
    std::optional<AvatarItemCategoryData> _data;
};

} // namespace velmora
