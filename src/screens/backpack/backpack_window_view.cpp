/*
 * Turns scrolling in the backpack's grid into page requests and switches the loaders, rows and
 * jump button around it. Once `OnCreate` has wired the clicks, scroll changes reach `OnScrolled`,
 * which shows or hides the jump button and, on a pull past either end, starts `TurnPage`. That
 * moves `CurrentPage`, raises `NeedNewItemsEvent` so that a listener can fill the grid, and keeps
 * scrolling off for a cooldown. The paging depends on the public lists `PagesOfItems` and
 * `ItemsActors`, and both services have to be set before the first scroll or jump.
 */
#include "screens/backpack/backpack_window_view.h"

#include "core/global_event_service.h"
#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "engine/base/errors.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/text/format.h"
#include "engine/tween/shortcuts.h"
#include "ui/screen/screen_service.h"
#include "ui/widgets/button_actor.h"
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"

namespace velmora {
namespace {

/// The scroll position is 1 at the top of the grid and 0 at its bottom. A pull beyond these turns the page.
constexpr float PastBottom = -0.01f, PastTop = 1.01f;

/// The arc grows at its head and then shrinks at its tail. Each change of direction mirrors it, which a turn undoes.
engine::Sequence ChasingSpinnerSequence(float speed, engine::Image& arc, engine::Transform& rotor) {
    // Makes a callback that runs later, within the sequence, so `arc` has to outlive it. The
    // degrees cover the part by which the mirrored arc would jump: at a fill of 0.9 the gap is 0.1
    // of a circle, 36 degrees; at 0.2 the arc itself is 72.
    const auto fillFrom = [&arc](bool clockwise, float degrees) {
        return [&arc, clockwise, degrees] {
            arc.SetFillClockwise(clockwise);
            arc.Transform().SetLocalEulerAngles(arc.Transform().LocalEulerAngles() + engine::Vector3(0, 0, degrees));
        };
    };
    // Linear, so that the two half turns join without a change of pace. `speed` is a duration: one
    // cycle takes twice its value, and a larger one spins more slowly.
    const auto turn = [&](float degrees) {
        return engine::TweenLocalRotation(rotor, {0, 0, degrees}, speed).SetEase(engine::Ease::Linear);
    };
    arc.SetFillClockwise(true);
    arc.SetFillAmount(0.2f);
    rotor.SetLocalEulerAngles({0, 0, 0});

    const engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::TweenFillAmount(arc, 0.9f, speed)).InsertCallback(speed, fillFrom(false, 36));
    sequence.Insert(speed, engine::TweenFillAmount(arc, 0.2f, speed)).InsertCallback(2 * speed, fillFrom(true, 72));
    return sequence.Insert(0, turn(180)).Insert(speed, turn(360));
}

} // namespace

VELMORA_COMPONENT(BackpackWindowView);

// The subtypes loader's parts are bound here under names of their own, while the items loader
// binds its parts itself.
void BackpackWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_title", _title)("_titleHolder", _titleHolder);
    f("_backToUniqueItemsButton", _backToUniqueItemsButton)("_backToUniqueItemsHolder", _backToUniqueItemsHolder);
    f("_subtypesContainer", _subtypesContainer);
    f("_subtypesLoader", _subtypesLoader.Content)("_subtypesLoaderImage", _subtypesLoader.Arc);
    f("_categoriesContainer", _categoriesContainer)("_categoriesHolder", _categoriesHolder);
    f("_categoriesToggleGroup", _categoriesToggleGroup)("_categoryPlaceHolder", _categoryPlaceHolder);
    f("_itemsScrollRect", _itemsScrollRect)("_itemsContainer", _itemsContainer);
    f("_gridLayoutGroupItems", _gridLayoutGroupItems)("_refreshItemsCooldown", _refreshItemsCooldown);
    f("_emptyBackPackHolder", _emptyBackPackHolder)("_emptyBackPack", _emptyBackPack);
    f("_emptyBackPackDescription", _emptyBackPackDescription)("_jumpbackButton", _jumpbackButton);
    f("_subtypesLoaderRotor", _subtypesLoader.Rotor);
    _itemsLoader.Describe(f);
}

void BackpackWindowView::OnCreate() {
    PopupView::OnCreate();
    _backToUniqueItemsButton->ClickEvent.Add(this, [this] { BackToUniqueItemsEvent.Raise(); });
    _jumpbackButton->ClickEvent.Add(this, &BackpackWindowView::JumpBack);
    _itemsScrollRect->ValueChangedEvent.Add(this, &BackpackWindowView::OnScrolled);
}

const std::string& BackpackWindowView::Title() const {
    return _title->GetText();
}

void BackpackWindowView::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

const std::string& BackpackWindowView::EmptyBackpackTitle() const {
    return _emptyBackPack->GetText();
}

void BackpackWindowView::SetEmptyBackpackTitle(std::string title) {
    _emptyBackPack->SetText(std::move(title));
}

const std::string& BackpackWindowView::EmptyBackpackDescription() const {
    return _emptyBackPackDescription->GetText();
}

void BackpackWindowView::SetEmptyBackpackDescription(std::string description) {
    _emptyBackPackDescription->SetText(std::move(description));
}

// The flag stays set until `HideItemsLoader`, so the two calls belong in pairs.
void BackpackWindowView::ShowItemsLoader(GlobalEventService& globalEventService, float spinnerSpeed) {
    globalEventService.SetBackpackWindowCurrentlyLoading(true);
    _itemsLoader.Show(ChasingSpinnerSequence(spinnerSpeed, *_itemsLoader.Arc, *_itemsLoader.Rotor));
}

void BackpackWindowView::HideItemsLoader(GlobalEventService& globalEventService) {
    _itemsLoader.Hide();
    globalEventService.SetBackpackWindowCurrentlyLoading(false);
}

// Wider than the controller's `IsLoading`, which looks at the items loader alone.
bool BackpackWindowView::IsWaiting() const {
    return _itemsLoader.IsShown() || _subtypesLoader.IsShown() || _categoryPlaceHolder->IsActiveSelf();
}

// Also stops a jump that is still under way, which would otherwise go on moving the grid.
void BackpackWindowView::HideJumpback() {
    _jumpbackTween.Kill();
    _jumpbackButton->SetActive(true);
    _jumpbackButton->Hide(0, *ScreenService, {}).Forget();
}

// The back row is the opposite of the title row, so exactly one of them is shown.
void BackpackWindowView::ShowRows(bool title, bool categories) {
    _titleHolder->SetActive(title);
    _categoriesHolder->SetActive(categories);
    _backToUniqueItemsHolder->SetActive(!title);
}

void BackpackWindowView::SelectVisualCategory(const AvatarItemCategoryData&) {
    throw engine::NotImplemented("BackpackWindowView::SelectVisualCategory");
}

void BackpackWindowView::OnScrolled(engine::Vector2 position) {
    if (ItemsActors.empty() || _subtypesLoader.IsShown() || _itemsLoader.IsShown())
        return;

    // Runs on each scroll change that gets this far, whether or not a page can turn.
    const float duration = SettingsService->CommonAnimation().FastDuration;
    if (position.y < SettingsService->Gallery().Backpack.ScrollBarValueForJumpBack)
        _jumpbackButton->Show(duration, *ScreenService, {}).Forget();
    else
        _jumpbackButton->Hide(duration, *ScreenService, {}).Forget();

    // One pull can report many positions past the end; the running cooldown lets only the first
    // turn a page.
    if (_pageTurn.IsRunning() || NumberOfPages() < 2)
        return;
    // The bounds keep `CurrentPage` within the list: of 3 pages, page 1 can turn to 2, but a pull
    // at the bottom of page 2 does nothing.
    if (position.y < PastBottom && CurrentPage < NumberOfPages() - 1)
        _pageTurn = TurnPage(+1, position.y);
    else if (position.y > PastTop && CurrentPage > 0)
        _pageTurn = TurnPage(-1, position.y);
}

engine::Routine BackpackWindowView::TurnPage(int step, float pulledTo) {
    // Has to come before the step, as the report works out the new page as `CurrentPage + step`.
    ReportPageTurn(step, pulledTo);
    _jumpbackTween.Kill();
    CurrentPage += step;
    NeedNewItemsEvent.Raise(CurrentPage);

    _itemsScrollRect->SetEnabled(false);
    // Going forward opens the new page at its top, going back at its bottom, so browsing continues
    // from the edge that was crossed. Neither 1 nor 0 lies past a limit, so this does not itself
    // call for another turn.
    _itemsScrollRect->SetVerticalPosition(step > 0 ? 1 : 0);
    co_await engine::Delay(_refreshItemsCooldown);
    _itemsScrollRect->SetEnabled(true);
}

/// Writes to a text that a developer has put into the scene, if there is one.
void BackpackWindowView::ReportPageTurn(int step, float pulledTo) {
    // Looked up by name on each turn until found, then kept.
    if (!_debugText)
        if (const auto overlay = engine::SceneObject::Find("BackpackDebugText"))
            _debugText = overlay->GetComponent<engine::Text>();
    if (!_debugText)
        return;
    // A page turns only when all of the conditions hold.
    const bool forward = step > 0;
    // The limits are spelled out in these strings, so a change to `PastBottom` or `PastTop` has to
    // be repeated here. A turn from page 0 prints "++" with 0 at the top and 1 at the end.
    _debugText->SetText(engine::Substitute(
        "{0} _currentPage: {1}\n_numberOfPages: {2}\n{3}: True; value.y: {4}\n{5}: True\n"
        "_canRefreshItems: True\n_numberOfPages > 1: True\n_currentPage: {6}",
        {forward ? "++" : "--", std::to_string(CurrentPage), std::to_string(NumberOfPages()),
         forward ? "value.y < -0.01f" : "value.y > 1.01f", engine::FloatText(pulledTo),
         forward ? "_currentPage < _numberOfPages - 1" : "_currentPage > 0", std::to_string(CurrentPage + step)}));
}

void BackpackWindowView::JumpBack() {
    _jumpbackTween.Kill();
    // A glide that went on beneath the move would carry the grid past its top, onto the page before.
    _itemsScrollRect->StopMovement();
    // Returns to the top of the current page, not to the first page. Only the height changes; a
    // second click starts afresh from wherever the grid has got to.
    _jumpbackTween = engine::TweenAnchoredPosition(*_itemsContainer, {_itemsContainer->AnchoredPosition().x, 0},
                                                   SettingsService->CommonAnimation().FastDuration);
}

} // namespace velmora
