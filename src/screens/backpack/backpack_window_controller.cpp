/*
 * Runs the backpack window as a chain of requests: choosing a subtype raises an event that is
 * answered with categories, and choosing a category raises one that is answered with items. The
 * items are sorted and cut into pages here, and one page of cells is shown at a time. A tap on a
 * stack of several opens its contents in the same grid; a single item closes the window.
 * `_takesAnswers` is true from opening until closing begins, and gates both late answers and taps.
 * The view holds the lists of borrowed tabs and cells, which go back to the factory level by
 * level.
 */
#include "screens/backpack/backpack_window_controller.h"

#include "core/settings/settings_service.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/text/utf8.h"
#include "screens/backpack/actors_factory.h"
#include "ui/popups/backdrop_effects.h"
#include "ui/popups/slide_effects.h"
#include "ui/screen/screen_service.h"
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int GridColumns = 3;

/// Scrolls a row of tabs, if it is longer than its viewport, just far enough to show `tab` and a bit of its neighbour.
void Reveal(const IUIActor& tab, int axis) {
    const auto row = tab.Transform().Owner().GetComponentInParent<engine::ScrollView>();
    // The tab may have just been added or resized, so the row is laid out now; the numbers below
    // would otherwise be stale.
    engine::RebuildLayoutNow(row->Transform());
    const engine::RectTransform& rect = tab.TransformRect();
    // The tab's height serves as the margin along either axis.
    const float margin = rect.Size().y;
    // `start` is the offset that puts the tab at the viewport's near edge, and `end` the one that
    // puts it at the far edge. A tab 100 long at 350 in a viewport of 300 gives 350 and 150.
    const float start = rect.LocalPosition()[axis] + rect.Rect().Min()[axis] - row->Content().Rect().Min()[axis];
    const float end = start + rect.Size()[axis] - row->Viewport().Size()[axis];
    // With a margin of 40 in that example, offsets from 190 to 310 stay as they are, and 0 becomes
    // 190. If the tab and its margins do not fit the viewport, the near edge wins.
    const float offset = std::min(std::max(row->Offset()[axis], end + margin), start - margin);
    row->SetOffset(axis, std::clamp(offset, 0.0f, row->Range()[axis]));
}

} // namespace

BackpackWindowController::BackpackWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                                   IBackpackSubtypesAssetProvider& backpackSubtypesAssetProvider,
                                                   IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                                                   ISettingsService& settingsService, IScreenService& screenService,
                                                   IBackpackStorage& backpackStorage,
                                                   GlobalEventService& globalEventService)
    : PooledPopUpController(instantiateActorCommand), _backpackStorage(backpackStorage),
      _backpackSubtypesAssetProvider(backpackSubtypesAssetProvider),
      _backpackWindowActorsFactory(backpackWindowActorsFactory), _settingsService(settingsService),
      _screenService(screenService), _globalEventService(globalEventService) {
    // The card slot has already made it give way to the full chat; this also covers a chat opened some other way.
    globalEventService.OnChatOpened.Add(this, &BackpackWindowController::OnCloseClicked);
    const float duration = settingsService.CommonAnimation().FastDuration;
    AddLifecycleActions(std::make_unique<FadeEffect>(instantiateActorCommand, duration),
                        std::make_unique<ToLeftEffect>(duration, screenService));
    SetCardRole(CardRole::Window);
}

// Opening and closing

void BackpackWindowController::OnViewCreated(IBackpackWindowView& view) {
    view.SettingsService = _settingsService;
    view.ScreenService = _screenService;
}

engine::Task<> BackpackWindowController::OnOpeningAsync(ViewRef view, BackpackWindowData data, Token token) {
    // Set before the window is announced as open, so that the first answer is let through.
    _takesAnswers = true;
    // The view is kept between openings, so handlers are added as unique here and removed again on
    // closing.
    view->NeedNewItemsEvent.AddUnique(this, &BackpackWindowController::OnNeedNewItems);
    view->BackToUniqueItemsEvent.AddUnique(this, &BackpackWindowController::OnBackClicked);
    view->CloseClick.AddUnique(this, &BackpackWindowController::OnCloseClicked);
    view->ShowTitleWithCategories();
    view->EmptyBackPackHolder().SetActive(false);
    view->ShowSubtypesLoader(SpinnerSpeed());
    view->ShowItemsLoader(_globalEventService, SpinnerSpeed());
    view->SetTitle(_settingsService.Gallery().Backpack.BackpackLoadingTitle);
    return PooledPopUpController::OnOpeningAsync(view, std::move(data), std::move(token));
}

engine::Task<> BackpackWindowController::OnOpenedAsync(ViewRef view, BackpackWindowData data, Token token) {
    view->HideJumpback();
    // The cell size is set before the event below, whose handlers may answer at once and so start
    // to fill the window.
    view->GridLayoutGroupItems().SetCellSize(GridColumns);
    _globalEventService.TriggerOnGalleryBackpackOpened(*this);
    return PooledPopUpController::OnOpenedAsync(view, std::move(data), std::move(token));
}

engine::Task<> BackpackWindowController::OnClosingAsync(ViewRef view, BackpackWindowData data, Token token) {
    // Comes first, so that an answer or a tap during the closing steps is dropped.
    _takesAnswers = false;
    view->NeedNewItemsEvent.RemoveAll(this);
    view->BackToUniqueItemsEvent.RemoveAll(this);
    view->CloseClick.RemoveAll(this);
    HideLoaders();
    view->HideJumpback();
    view->ItemsScrollRect().SetEnabled(false);
    _globalEventService.TriggerOnGalleryBackpackClosed(*this);
    return PooledPopUpController::OnClosingAsync(view, std::move(data), std::move(token));
}

engine::Task<> BackpackWindowController::OnClosedAsync(BackpackWindowData data, Token token) {
    // Tabs and cells stay in the view while it closes, and are given back only now.
    DisposeSubtypes();
    return PooledPopUpController::OnClosedAsync(std::move(data), std::move(token));
}

void BackpackWindowController::OnCloseClicked() {
    if (_takesAnswers && !IsLoading())
        ClosePopUpAsync(DisposeToken()).Forget();
}

// Subtypes

void BackpackWindowController::AddSubtypes(std::vector<BackpackSubtypeData> subtypes) {
    if (_takesAnswers)
        GenerateSubtypes(std::move(subtypes)).Forget();
}

// The list is taken by value because the coroutine goes on reading it after its waits.
engine::Task<> BackpackWindowController::GenerateSubtypes(std::vector<BackpackSubtypeData> subtypes) {
    // A repeated answer replaces the earlier tabs instead of adding to them.
    DisposeSubtypes();
    _view->HideSubtypesLoader();
    _view->SubtypesContainer().Owner().SetActive(!subtypes.empty());
    _view->CategoriesContainer().Owner().SetActive(!subtypes.empty());
    if (subtypes.empty()) {
        _selectedSubtype.clear();
        ShowEmptyBackpack();
        // Reads back the text that `ShowEmptyBackpack` has just set, so it has to come after it.
        _view->SetTitle(_view->EmptyBackpackTitle());
        co_return;
    }

    for (const BackpackSubtypeData& subtype : subtypes) {
        const auto tab = _backpackWindowActorsFactory.CreateBackpackSubtypeActor(subtype);
        // Listed before the first wait, so that `DisposeSubtypes` can find the tab while its icon
        // is still loading.
        _view->SubtypeActors.push_back(tab);
        tab->SetIcon(co_await _backpackSubtypesAssetProvider.GetSpriteByIdAsync(subtype.Id, DisposeToken()));
        tab->Order = co_await _backpackSubtypesAssetProvider.GetOrderByIdAsync(subtype.Id, DisposeToken());
        tab->SubtypeClickEvent.Add(this, &BackpackWindowController::OnSubtypeClicked);
    }

    auto& tabs = _view->SubtypeActors;
    // The orders are known only after the loop, so the tabs are sorted and put into the row here.
    // Equal orders keep the sequence in which they came.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (const auto& tab : tabs)
        tab->SetParent(&_view->SubtypesContainer(), false);
    // `_selectedSubtype` outlives a closing, so the window reopens on the subtype last used, or on
    // the first tab if that one is gone.
    const auto last = std::find_if(tabs.begin(), tabs.end(), [&](auto& tab) { return tab->Id == _selectedSubtype; });
    // Takes the same path as a tap, and so also asks for the categories.
    OnSubtypeClicked(last != tabs.end() ? *last : tabs.front());
}

void BackpackWindowController::OnSubtypeClicked(engine::Ref<IBackpackSubtypeActor> clicked) {
    if (!_takesAnswers)
        return;
    // The remembered scroll position belongs to the list that is being left.
    _lastItemsContainerAnchoredPosition = {};
    DisposeCategories();
    _view->EmptyBackPackHolder().SetActive(false);
    _view->ShowCategoryPlaceholder();

    for (const auto& tab : _view->SubtypeActors)
        tab->Unselect();
    clicked->Select();
    Reveal(*clicked, 1);
    _selectedSubtype = clicked->Id;
    _view->SelectedSubtype = clicked;
    _view->SetTitle(clicked->Title());
    // Raised last: a handler may answer at once with `AddNewCategories`, which looks up the
    // remembered category under `_selectedSubtype`.
    SubtypeSelectedEvent.Raise(_selectedSubtype);
}

// Categories

void BackpackWindowController::AddNewCategories(std::vector<AvatarItemCategoryData> categoryDatas) {
    if (!_takesAnswers)
        return;
    _view->HideCategoryPlaceHolder();
    DisposeCategories();
    if (categoryDatas.empty())
        ShowEmptyBackpack();
    else
        GenerateCategories(std::move(categoryDatas));
}

void BackpackWindowController::GenerateCategories(std::vector<AvatarItemCategoryData> categories) {
    std::stable_sort(categories.begin(), categories.end(), [](auto& a, auto& b) { return a.Order < b.Order; });
    // Points into the view's map, whose entry `OnCategoryClicked` overwrites. It is used up before
    // the final `Select` can lead there.
    const std::string* remembered = RememberedCategory();
    engine::Ref<IBackpackWindowCategoryActor> chosen;
    for (const AvatarItemCategoryData& category : categories) {
        // A second tab under the same id would never be given back.
        if (_view->CategoriesActors.contains(category.Id))
            continue;
        const auto tab =
            _backpackWindowActorsFactory.CreateBackpackCategoryActor(category, _view->CategoriesToggleGroup());
        _view->CategoriesActors[category.Id] = tab;
        tab->SetParent(&_view->CategoriesContainer(), false);
        // Subscribed before the final `Select`, so that the initial choice arrives in
        // `OnCategoryClicked` just as a tap does.
        tab->CategorySelectedEvent.Add(this, &BackpackWindowController::OnCategoryClicked);
        // Choices are remembered by name and not by id; if names repeat, the first in sorted order
        // is taken.
        if (!chosen && remembered && category.Name == *remembered)
            chosen = tab;
    }
    (chosen ? chosen : _view->CategoriesActors.begin()->second)->Select();
}

void BackpackWindowController::OnCategoryClicked(const AvatarItemCategoryData& category) {
    if (!_takesAnswers)
        return;
    _lastItemsContainerAnchoredPosition = {};
    for (const auto& [id, tab] : _view->CategoriesActors) {
        if (id == category.Id) {
            tab->SelectVisual();
            Reveal(*tab, 0);
        } else {
            tab->UnselectVisual();
        }
    }
    // Kept per subtype, so returning to a subtype finds its category again. `AddLazyItems` also
    // checks answers against this entry, so it must be written before the request goes out.
    _view->SelectedCategories[_selectedSubtype] = category.Name;
    _view->HideJumpback();
    DisposeItems();
    // A category known to be empty gets the message right away, without a request.
    if (category.ItemsCount != 0)
        RequestItems(category.Name);
    else
        ShowEmptyBackpack();
}

const std::string* BackpackWindowController::RememberedCategory() const {
    // Null means that no category was chosen under this subtype yet.
    const auto entry = _view->SelectedCategories.find(_selectedSubtype);
    return entry == _view->SelectedCategories.end() ? nullptr : &entry->second;
}

// The name is taken by value, because callers pass a string from the view's map, which may change
// while the event is being handled.
void BackpackWindowController::RequestItems(std::string category) {
    _view->EmptyBackPackHolder().SetActive(false);
    // The loader goes up before the event: a handler that answers at once would otherwise hide it
    // first and leave it showing.
    _view->ShowItemsLoader(_globalEventService, SpinnerSpeed());
    LazyLoadingNeedNewItemsEvent.Raise(std::move(category));
}

// Items

void BackpackWindowController::AddLazyItems(std::vector<BackpackItemData> newItems, const std::string& category) {
    // If the player taps A and then B, the answer for A is dropped here and the loader stays up
    // until the one for B.
    if (!_takesAnswers || !RememberedCategory() || *RememberedCategory() != category)
        return;
    // The message hides the loaders itself, so this path can skip the steps below.
    if (newItems.empty())
        return ShowEmptyBackpack();
    _view->EmptyBackPackHolder().SetActive(false);
    // Passing the current page brings the player back to it after a look into a stack.
    GenerateItems(std::move(newItems), _view->CurrentPage);
    _view->HideItemsLoader(_globalEventService);
}

void BackpackWindowController::GenerateItems(std::vector<BackpackItemData> stacks, int page) {
    std::stable_sort(stacks.begin(), stacks.end(), [](const BackpackItemData& a, const BackpackItemData& b) {
        return engine::CompareDictionaryOrder(a.FirstItem()->TitleDescription(), b.FirstItem()->TitleDescription()) < 0;
    });
    auto& pages = _view->PagesOfItems;
    pages.clear();
    for (BackpackItemData& stack : stacks) {
        // With a batch size of 20, 45 stacks would make pages of 20, 20 and 5.
        if (pages.empty() || pages.back().size() == IBackpackWindowView::ItemsSpawningBatchSize)
            pages.emplace_back();
        pages.back().push_back(std::move(stack));
    }
    // The list may have become shorter: page 4 of a list that now has three pages becomes 2, the
    // last index.
    _view->CurrentPage = std::min(page, _view->NumberOfPages() - 1);
    OnNeedNewItems(_view->CurrentPage);

    // A position beyond the end of a shorter list would count as a pull.
    engine::ScrollView& scroll = _view->ItemsScrollRect();
    scroll.SetVerticalPosition(1);
    _view->ItemsContainer().SetAnchoredPosition(
        {0, std::clamp(_lastItemsContainerAnchoredPosition.y, 0.0f, scroll.Range().y)});
    // `OnNeedNewItems` switched this off by way of `DisposeItems`, and `OnItemClicked` ignores
    // taps until it is on again.
    scroll.SetEnabled(true);
}

void BackpackWindowController::OnNeedNewItems(int page) {
    // The old page's cells go back first, so the new page can reuse them. A page number out of
    // range leaves the grid empty.
    DisposeItems();
    if (page >= 0 && page < _view->NumberOfPages())
        for (const BackpackItemData& stack : _view->PagesOfItems[page])
            InstantiateItemActor(stack);
}

void BackpackWindowController::InstantiateItemActor(const BackpackItemData& stack) {
    const auto cell =
        _backpackWindowActorsFactory.CreateBackpackItemActor(&stack, /*showCounter=*/true, /*setScale=*/false);
    // The number is the cell's place on its page, counted from 0, as the cell is not listed yet.
    cell->Transform().Owner().SetName(std::to_string(_view->ItemsActors.size()) + "_" + stack.FirstItem()->Id());
    _view->ItemsActors.push_back(cell);
    cell->SetParent(&_view->ItemsContainer(), false);
    cell->ItemSelectedEvent.Add(this, &BackpackWindowController::OnItemClicked);
    cell->UpdateIcon(_backpackStorage, SpinnerSpeed(), DisposeToken());
}

void BackpackWindowController::OnItemClicked(const BackpackItemData& stack) {
    if (!_takesAnswers || !_view->ItemsScrollRect().IsEnabled())
        return;
    // Kept for the next list to be generated, which limits it to its own length.
    _lastItemsContainerAnchoredPosition = _view->ItemsContainer().AnchoredPosition();
    if (stack.Count() == 1)
        return ClosePopUpAsync(DisposeToken(), stack.FirstItem()).Forget();

    // The contents of a stack start at page 0, which overwrites the current page, so the outer one
    // is saved first.
    _pageBeforeDrillDown = _view->CurrentPage;
    _view->ShowBack();
    // A stack of three becomes three cells with one item each. The items are copied before the
    // call, which clears the pages that the tapped stack may belong to.
    GenerateItems(std::vector<BackpackItemData>(stack.Items().begin(), stack.Items().end()), 0);
}

void BackpackWindowController::OnBackClicked() {
    // Has to precede the request, since `AddLazyItems` opens whatever page is current when the
    // answer comes.
    RestorePageAfterDrillDown();
    DisposeItems();
    _view->ShowTitleWithCategories();
    // The look into the stack replaced the pages, so the outer list has to be requested afresh.
    if (const std::string* category = RememberedCategory())
        RequestItems(*category);
}

void BackpackWindowController::RestorePageAfterDrillDown() {
    // The exchange empties the saved page, so a further call changes nothing. Without a look into
    // a stack there is nothing to restore.
    if (const auto page = std::exchange(_pageBeforeDrillDown, std::nullopt))
        _view->CurrentPage = *page;
}

// What stands in place of the items

void BackpackWindowController::ShowLoadingFailure() {
    // A request that the player has moved on from is not worth a message.
    if (_takesAnswers && _view->IsWaiting()) {
        const GallerySettings& settings = _settingsService.Gallery();
        ShowMessage(settings.Backpack.TryAgainTitle, settings.ServerErrorWindowData.Description);
    }
}

void BackpackWindowController::ShowEmptyBackpack() {
    const GalleryInventorySettings& settings = _settingsService.Gallery().Backpack;
    ShowMessage(settings.EmptyBackpackTitle, settings.EmptyBackpackDescription);
}

void BackpackWindowController::ShowMessage(const std::string& title, const std::string& description) {
    DisposeItems();
    // The message ends the wait for whichever level was loading, and with the items' loader gone
    // the player can close the window again.
    HideLoaders();
    _view->HideJumpback();
    _view->SetEmptyBackpackTitle(title);
    _view->SetEmptyBackpackDescription(description);
    _view->EmptyBackPackHolder().SetActive(true);
}

void BackpackWindowController::HideLoaders() {
    _view->HideSubtypesLoader();
    _view->HideCategoryPlaceHolder();
    _view->HideItemsLoader(_globalEventService);
}

float BackpackWindowController::SpinnerSpeed() const {
    return _settingsService.CommonAnimation().FadedSpiner.SpinerLoopDuration;
}

// Giving back to the factory. Each level takes the one below it along.

void BackpackWindowController::DisposeItems() {
    _view->ItemsScrollRect().SetEnabled(false);
    // The view's list is emptied before the first cell is released, so a nested call finds nothing
    // to give back twice.
    for (const auto& cell : std::exchange(_view->ItemsActors, {})) {
        // The cell will be lent out again, and a handler left on it would be called twice per tap
        // after the next `Add`.
        cell->ItemSelectedEvent.RemoveAll(this);
        _backpackWindowActorsFactory.ReleaseBackpackItemActor(cell);
    }
}

void BackpackWindowController::DisposeCategories() {
    // Leaving in the middle of a stack must not carry the stack's page number over to the next
    // list.
    RestorePageAfterDrillDown();
    DisposeItems();
    _view->PagesOfItems.clear();
    for (const auto& [id, tab] : std::exchange(_view->CategoriesActors, {})) {
        tab->Unselect();
        // The tab leaves the group before it is pooled, so an idle tab has no part in the choice
        // among those shown.
        tab->Toggle().SetGroup(nullptr);
        tab->CategorySelectedEvent.RemoveAll(this);
        _backpackWindowActorsFactory.ReleaseBackpackCategoryActor(tab);
    }
}

void BackpackWindowController::DisposeSubtypes() {
    DisposeCategories();
    // This also refers to one of the tabs given back below, so it is dropped with them.
    // `_selectedSubtype` stays, for the next opening.
    _view->SelectedSubtype = nullptr;
    for (const auto& tab : std::exchange(_view->SubtypeActors, {})) {
        tab->SubtypeClickEvent.RemoveAll(this);
        _backpackWindowActorsFactory.ReleaseBackpackSubtypeActor(tab);
    }
}

} // namespace velmora
