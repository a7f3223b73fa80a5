#pragma once

#include "core/global_event_service.h"
#include "screens/backpack/backpack_window.h"
#include "screens/backpack/backpack_window_view.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

class IBackpackSubtypesAssetProvider;
class IBackpackWindowActorsFactory;

/// Holds the panel lock from the end of its opening to the start of its close. The subtype, its category and the page
/// are remembered from one opening to the next.
class BackpackWindowController final
    : public PooledPopUpController<IBackpackWindowView, BackpackWindowData, BackpackItemPtr>,
      public IBackpackWindowController,
      public ILockPanelItem {
public:
    BackpackWindowController(IInstantiateActorCommand& instantiateActorCommand,
                             IBackpackSubtypesAssetProvider& backpackSubtypesAssetProvider,
                             IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                             ISettingsService& settingsService, IScreenService& screenService,
                             IBackpackStorage& backpackStorage, GlobalEventService& globalEventService);

    bool IsCreated() const override { return static_cast<bool>(_view); }
    bool IsLoading() const override { return _view && _view->LoaderContent().IsActiveSelf(); }
    void AddSubtypes(std::vector<BackpackSubtypeData> subtypes) override;
    void AddNewCategories(std::vector<AvatarItemCategoryData> categoryDatas) override;
    void AddLazyItems(std::vector<BackpackItemData> newItems, const std::string& category) override;
    void ShowLoadingFailure() override;
    void ItemPopped() override {}

private:
    using Token = engine::CancellationToken;

    void OnViewCreated(IBackpackWindowView& view) override;
    engine::Task<> OnOpeningAsync(ViewRef view, BackpackWindowData data, Token token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, BackpackWindowData data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, BackpackWindowData data, Token token) override;
    engine::Task<> OnClosedAsync(BackpackWindowData data, Token token) override;
    void OnCloseClicked();

    engine::Task<> GenerateSubtypes(std::vector<BackpackSubtypeData> subtypes);
    void OnSubtypeClicked(engine::Ref<IBackpackSubtypeActor> clicked);
    void GenerateCategories(std::vector<AvatarItemCategoryData> categories);
    void OnCategoryClicked(const AvatarItemCategoryData& category);
    /// Of the selected subtype; null if none has been chosen there.
    const std::string* RememberedCategory() const;
    void RequestItems(std::string category);

    void GenerateItems(std::vector<BackpackItemData> stacks, int page);
    void OnNeedNewItems(int page);
    void InstantiateItemActor(const BackpackItemData& stack);
    void OnItemClicked(const BackpackItemData& stack);
    void OnBackClicked();
    void RestorePageAfterDrillDown();

    void ShowEmptyBackpack();
    /// In place of the grid.
    void ShowMessage(const std::string& title, const std::string& description);
    void HideLoaders();
    float SpinnerSpeed() const;

    void DisposeItems();
    void DisposeCategories();
    void DisposeSubtypes();

    IBackpackStorage& _backpackStorage;
    IBackpackSubtypesAssetProvider& _backpackSubtypesAssetProvider;
    IBackpackWindowActorsFactory& _backpackWindowActorsFactory;
    ISettingsService& _settingsService;
    IScreenService& _screenService;
    GlobalEventService& _globalEventService;

    /// From the start of an opening to the start of the close.
    bool _takesAnswers = false;
    std::string _selectedSubtype;
    /// Where the grid stood when a stack was opened, and on which page.
    engine::Vector2 _lastItemsContainerAnchoredPosition{};
    std::optional<int> _pageBeforeDrillDown;
};

} // namespace velmora
