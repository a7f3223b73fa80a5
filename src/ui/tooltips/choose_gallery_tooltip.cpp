/*
 * Shows the gallery chooser's introduction as a row of pages with one dot for each. The controller
 * finds the introduction in the settings when it is built, and at each opening picks the data for
 * the requested type and hands it to the view. The view rebuilds its pages and dots, then shows
 * the buttons that suit the current page. A click on the close button travels back through
 * CloseButtonClickedEvent, to which the controller is subscribed from opening to closing.
 */
#include "ui/tooltips/choose_gallery_tooltip.h"

#include "core/settings/settings_service.h"
#include "engine/base/errors.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "ui/popups/slide_effects.h"

namespace velmora {

VELMORA_COMPONENT(ChooseGalleryTooltipPageActor);
VELMORA_COMPONENT(ChooseGalleryTooltipView);

namespace {

// Called from the controller's initialiser list, so a missing introduction stops the construction
// before _config is bound.
ChooseGalleryTooltipsConfig& IntroductionOf(const ISettingsService& settingsService) {
    const auto& config = settingsService.ChooseGallery().Tooltips.Introduction;
    if (!config)
        throw engine::InvalidOperation("The settings have no introduction for the gallery chooser.");
    return *config;
}

} // namespace

void ChooseGalleryTooltipPageActor::Describe(engine::Fields& f) {
    f("_description", _description)("_title", _title);
}

void ChooseGalleryTooltipPageActor::SetData(std::string title, std::string description) {
    _title->SetText(std::move(title));
    _description->SetText(std::move(description));
}

void ChooseGalleryTooltipView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_closeButton", _closeButton)("_nextButton", _nextButton)("_prevButton", _prevButton);
    f("_dot", _dot)("_page", _page)("_horizontalScrollSnap", _horizontalScrollSnap)("_scrollRect", _scrollRect);
}

void ChooseGalleryTooltipView::OnCreate() {
    PopupView::OnCreate();
    _closeButton->ClickEvent.Add(this, [this] { CloseButtonClickedEvent.Raise(); });
    _horizontalScrollSnap->PageChangedEvent.Add(this, &ChooseGalleryTooltipView::ShowButtonsOf);
}

void ChooseGalleryTooltipView::SetData(const ChooseGalleryTooltipData& data) {
    engine::Transform& pagination = *_horizontalScrollSnap->Pagination();
    _horizontalScrollSnap->RemoveAllPages();
    // The loop ends only because DestroyImmediate takes each child out at once; a deferred destroy
    // would leave ChildCount unchanged. Every child goes, so the _dot template must sit outside
    // the pagination to be there for cloning.
    while (pagination.ChildCount() > 0)
        pagination.Child(0).Owner().DestroyImmediate();

    for (const TooltipPage& text : data.Pages) {
        const auto page = engine::Instantiate(_page, &_scrollRect->Content());
        page->SetData(text.Title, text.Description);
        _horizontalScrollSnap->AddPage(page->Owner());
        _dot->Clone(&pagination);
    }
    _pageCount = static_cast<int>(data.Pages.size());
    SetUpControls();
}

void ChooseGalleryTooltipView::SetUpControls() {
    // A single page needs neither dots nor dragging.
    _horizontalScrollSnap->Pagination()->Owner().SetActive(_pageCount > 1);
    _scrollRect->SetEnabled(_pageCount > 1);
    ShowButtonsOf(0);
}

// With three pages, page 0 shows only next, page 1 shows previous and next, and page 2 shows
// previous and close. With one page, or with none (0 >= -1), page 0 already counts as the last, so
// the close button is there from the start.
void ChooseGalleryTooltipView::ShowButtonsOf(int page) {
    const bool isLast = page >= _pageCount - 1;
    _prevButton->Owner().SetActive(page > 0);
    _nextButton->Owner().SetActive(!isLast);
    _closeButton->Owner().SetActive(isLast);
}

ChooseGalleryTooltipController::ChooseGalleryTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                               IScreenService& screenService,
                                                               ISettingsService& settingsService)
    : _instantiateActorCommand(instantiateActorCommand), _config(IntroductionOf(settingsService)) {
    // _config refers to the settings' own object, so Init works on that object, and it runs before
    // an opening can call GetData.
    _config.Init();
    AddLifecycleActions(
        std::make_unique<ToRightEffect>(settingsService.CommonAnimation().PanelDuration, screenService));
}

engine::Task<engine::Ref<IChooseGalleryTooltipView>>
ChooseGalleryTooltipController::CreatePopupViewAsync(engine::CancellationToken) {
    co_return _instantiateActorCommand.Execute<IChooseGalleryTooltipView>();
}

engine::Task<> ChooseGalleryTooltipController::OnOpeningAsync(ViewRef view, ChooseGalleryTooltipTypeData typeData,
                                                              engine::CancellationToken token) {
    // Paired with the Remove in OnClosingAsync; AddUnique keeps one registration if an opening is
    // repeated without a closing.
    view->CloseButtonClickedEvent.AddUnique(this, &ChooseGalleryTooltipController::OnCloseClick);
    view->SetData(_config.GetData(typeData.Type));
    return BasePopUpController::OnOpeningAsync(view, typeData, std::move(token));
}

engine::Task<> ChooseGalleryTooltipController::OnClosingAsync(ViewRef view, ChooseGalleryTooltipTypeData typeData,
                                                              engine::CancellationToken token) {
    view->CloseButtonClickedEvent.Remove(this, &ChooseGalleryTooltipController::OnCloseClick);
    return BasePopUpController::OnClosingAsync(view, typeData, std::move(token));
}

void ChooseGalleryTooltipController::OnCloseClick() {
    ClosePopUpAsync(DisposeToken()).Forget();
}

} // namespace velmora
