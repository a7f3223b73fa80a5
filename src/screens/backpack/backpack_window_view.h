#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/routine.h"
#include "screens/backpack/category_tab.h"
#include "screens/backpack/item_cell.h"
#include "screens/backpack/loader.h"
#include "screens/backpack/subtype_tab.h"
#include "ui/popups/popup_view.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

namespace engine {
class ScrollView;
}

class GlobalEventService;
class GridLayoutGroupSaveAspectRatio;
class IButtonActor;
class IScreenService;

/// The backpack's window. The controller fills it and keeps its lists; the view turns a pull past either end of the
/// grid into a request for the neighbouring page.
class IBackpackWindowView : public virtual IPopUpView {
public:
    /// The stacks on a page.
    static constexpr size_t ItemsSpawningBatchSize = 21;

    /// With the page to show, which has become `CurrentPage`.
    engine::Event<int> NeedNewItemsEvent;
    engine::Event<> BackToUniqueItemsEvent;

    /// Set both before the view is first shown.
    engine::Ref<ISettingsService> SettingsService;
    engine::Ref<IScreenService> ScreenService;

    /// In the order in which they are shown.
    std::vector<engine::Ref<IBackpackSubtypeActor>> SubtypeActors;
    engine::Ref<IBackpackSubtypeActor> SelectedSubtype;
    /// By the category's id.
    engine::OrderedMap<std::string, engine::Ref<IBackpackWindowCategoryActor>> CategoriesActors;
    /// By subtype: the name of the category that was chosen last.
    std::map<std::string, std::string> SelectedCategories;
    /// The cells of the page that is shown.
    std::vector<engine::Ref<IBackpackWindowItemActor>> ItemsActors;
    std::vector<std::vector<BackpackItemData>> PagesOfItems;
    /// The page that is shown, counted from 0. It carries over to the next list, as far as that one reaches.
    int CurrentPage = 0;

    int NumberOfPages() const { return static_cast<int>(PagesOfItems.size()); }

    virtual GridLayoutGroupSaveAspectRatio& GridLayoutGroupItems() const = 0;
    virtual engine::RectTransform& SubtypesContainer() const = 0;
    virtual engine::RectTransform& CategoriesContainer() const = 0;
    virtual engine::RectTransform& ItemsContainer() const = 0;
    virtual engine::ScrollView& ItemsScrollRect() const = 0;
    virtual engine::SceneObject& EmptyBackPackHolder() const = 0;
    virtual engine::SceneObject& LoaderContent() const = 0;
    virtual engine::Ref<engine::ToggleGroup> CategoriesToggleGroup() const = 0;

    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& EmptyBackpackTitle() const = 0;
    virtual void SetEmptyBackpackTitle(std::string title) = 0;
    virtual const std::string& EmptyBackpackDescription() const = 0;
    virtual void SetEmptyBackpackDescription(std::string description) = 0;

    virtual void ShowSubtypesLoader(float spinnerSpeed) = 0;
    virtual void HideSubtypesLoader() = 0;
    virtual void ShowCategoryPlaceholder() = 0;
    virtual void HideCategoryPlaceHolder() = 0;
    /// These two also tell the chat, which does not open over a backpack that is loading.
    virtual void ShowItemsLoader(GlobalEventService& globalEventService, float spinnerSpeed) = 0;
    virtual void HideItemsLoader(GlobalEventService& globalEventService) = 0;
    /// Whether either loader or the categories' placeholder is shown.
    virtual bool IsWaiting() const = 0;
    /// Without an animation.
    virtual void HideJumpback() = 0;

    // Each shows the rows that it names and hides the others.
    virtual void ShowTitleWithCategories() = 0;
    virtual void ShowTitle() = 0;
    virtual void ShowBack() = 0;

    /// Throws `NotImplemented`.
    virtual void SelectVisualCategory(const AvatarItemCategoryData& category) = 0;
};

class BackpackWindowView final : public PopupView, public IBackpackWindowView {
public:
    GridLayoutGroupSaveAspectRatio& GridLayoutGroupItems() const override { return *_gridLayoutGroupItems; }
    engine::RectTransform& SubtypesContainer() const override { return *_subtypesContainer; }
    engine::RectTransform& CategoriesContainer() const override { return *_categoriesContainer; }
    engine::RectTransform& ItemsContainer() const override { return *_itemsContainer; }
    engine::ScrollView& ItemsScrollRect() const override { return *_itemsScrollRect; }
    engine::SceneObject& EmptyBackPackHolder() const override { return *_emptyBackPackHolder; }
    engine::SceneObject& LoaderContent() const override { return _itemsLoader.Content->Owner(); }
    engine::Ref<engine::ToggleGroup> CategoriesToggleGroup() const override { return _categoriesToggleGroup; }

    const std::string& Title() const override;
    void SetTitle(std::string title) override;
    const std::string& EmptyBackpackTitle() const override;
    void SetEmptyBackpackTitle(std::string title) override;
    const std::string& EmptyBackpackDescription() const override;
    void SetEmptyBackpackDescription(std::string description) override;

    void ShowSubtypesLoader(float spinnerSpeed) override { _subtypesLoader.Show(spinnerSpeed); }
    void HideSubtypesLoader() override { _subtypesLoader.Hide(); }
    void ShowCategoryPlaceholder() override { _categoryPlaceHolder->SetActive(true); }
    void HideCategoryPlaceHolder() override { _categoryPlaceHolder->SetActive(false); }
    void ShowItemsLoader(GlobalEventService& globalEventService, float spinnerSpeed) override;
    void HideItemsLoader(GlobalEventService& globalEventService) override;
    bool IsWaiting() const override;
    void HideJumpback() override;

    void ShowTitleWithCategories() override { ShowRows(true, true); }
    void ShowTitle() override { ShowRows(true, false); }
    void ShowBack() override { ShowRows(false, false); }
    void SelectVisualCategory(const AvatarItemCategoryData& category) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    void ShowRows(bool title, bool categories);
    void OnScrolled(engine::Vector2 position);
    engine::Routine TurnPage(int step, float pulledTo);
    void ReportPageTurn(int step, float pulledTo);
    void JumpBack();

    float _refreshItemsCooldown = 0.3f;
    engine::Ref<engine::ScrollView> _itemsScrollRect;
    engine::Ref<GridLayoutGroupSaveAspectRatio> _gridLayoutGroupItems;
    engine::Ref<engine::RectTransform> _subtypesContainer, _categoriesContainer, _itemsContainer;
    engine::Ref<engine::SceneObject> _titleHolder, _categoriesHolder, _backToUniqueItemsHolder, _categoryPlaceHolder,
        _emptyBackPackHolder;
    engine::Ref<engine::ToggleGroup> _categoriesToggleGroup;
    engine::Ref<IButtonActor> _backToUniqueItemsButton, _jumpbackButton;
    engine::Ref<engine::Text> _title, _emptyBackPack, _emptyBackPackDescription;
    Loader _itemsLoader, _subtypesLoader;

    /// Runs for the cooldown after a page request, or until the window closes.
    engine::Routine _pageTurn;
    engine::Tween _jumpbackTween;
    engine::Ref<engine::Text> _debugText;
};

} // namespace velmora
