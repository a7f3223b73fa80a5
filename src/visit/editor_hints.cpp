/*
 * Runs the help of the gallery editor over popups created for its owner, with stored flags that
 * decide what is still to be shown. `Introduce` leads from the introduction to the guides, while
 * `Explain` answers a placed item with one tooltip at most. Closing is split: `CloseTooltips`
 * leaves the guides alone, and `CloseGuides` takes only them.
 */
#include "visit/editor_hints.h"

#include "analytics/flutter_events_service.h"
#include "engine/async/when.h"
#include "model/gallery_item.h"
#include "model/gallery_storage_service.h"
#include "ui/dialogs/gallery_guides_popup.h"
#include "ui/tooltips/gallery_introduce_tooltip.h"
#include "ui/tooltips/tutorial_tooltips.h"
#include "visit/base_state.h"

namespace velmora {

EditorHints::EditorHints(StateServices& services, BaseController& owner, engine::Ref<IUILayoutActor> layout,
                         IGalleryStorageService& storage, IFlutterEventsService& analytics)
    : _screen(services.Screen), _layout(std::move(layout)), _storage(storage), _analytics(analytics),
      _token(owner.DisposeToken()),
      _introduction(services.CreateController.Execute<IGalleryIntroduceTooltipController>(&owner)),
      _guides(services.CreateController.Execute<IGalleryGuidesPopupController>(&owner)),
      _graffitiTooltip(services.CreateController.Execute<IGraffitiTooltipController>(&owner)),
      _nicheStretchTooltip(services.CreateController.Execute<INicheStretchTooltipController>(&owner)),
      _switchingGalleriesTooltip(services.CreateController.Execute<ISwitchingGalleriesTooltipController>(&owner)) {}

bool EditorHints::WasIntroduced() const {
    return _storage.Tooltips().IsIntroduceTooltipShowed;
}

engine::Task<> EditorHints::Introduce() {
    co_await _introduction.OpenPopUpAsync(None::Value, _layout->TooltipsLayer(), _token);
    // The flag is stored only past this check, so a return to landscape finds `WasIntroduced`
    // still false, and the editor state introduces again.
    if (_token.IsCanceled() || _screen.IsPortraitOrientation())
        co_return;
    _storage.SetTooltipShowed(&TooltipFlags::IsIntroduceTooltipShowed);
    OpenGuides(false);
}

void EditorHints::OpenGuides(bool isAskedFor) {
    _analytics.CustomizeGalleryTooltipsPopupOpened(isAskedFor);
    // Set before the popup is asked to open, so that the opening can already tell how it came
    // about.
    _guides.SetIsAskedFor(isAskedFor);
    _guides.OpenPopUpAsync(None::Value, _layout->ForegroundLayer(), _token).Forget();
}

void EditorHints::CloseGuides() {
    _guides.ClosePopUpAsync(_token).Forget();
}

void EditorHints::Explain(const IGalleryItem& placedItem) {
    // The member pointer names one flag for both the test and the store: a first graffiti finds
    // `IsGraffitiTooltipShowed` false, shows the tooltip and sets it, and a second one returns at
    // the test. Niches have a flag of their own.
    const auto showOnce = [this](IGestureTooltipController& tooltip, bool TooltipFlags::*wasShown) {
        if (_storage.Tooltips().*wasShown)
            return;
        tooltip.Show();
        _storage.SetTooltipShowed(wasShown);
    };
    if (placedItem.ItemType() == GalleryItemType::Graffiti)
        showOnce(_graffitiTooltip, &TooltipFlags::IsGraffitiTooltipShowed);
    else if (placedItem.ItemType() == GalleryItemType::Niche)
        showOnce(_nicheStretchTooltip, &TooltipFlags::IsNicheStretchTooltipShowed);
}

engine::Task<> EditorHints::CloseTooltips(engine::CancellationToken token) {
    return engine::WhenAll(_graffitiTooltip.ClosePopUpAsync(token), _nicheStretchTooltip.ClosePopUpAsync(token),
                           _introduction.ClosePopUpAsync(token), _switchingGalleriesTooltip.ClosePopUpAsync(token));
}

} // namespace velmora
