/*
 * Runs a visit in which the gallery can only be looked at. Enter attaches the handlers, and the
 * orientation hooks of RoomState then decide what is open: landscape opens the panel and the
 * progress bar and asks the card to reopen, while portrait and leaving close all three through
 * ClosePanels. A tapped item goes to the card, which fetches its data through the callback that
 * the constructor gives it. The back button is reported first and then ends the visit.
 */
#include "visit/preview_state.h"

#include "analytics/flutter_events_service.h"
#include "data/backpack/backpack_storage.h"
#include "engine/async/when.h"
#include "room/gallery_controller.h"
#include "room/gallery_item_info_controller.h"
#include "room/gallery_scene_controller.h"
#include "screens/hud/preview_panel.h"
#include "screens/hud/progress_bar_panel.h"

namespace velmora {

// DisposeToken() is read once, here, while VisitToken() is wrapped in a function and so is read
// anew whenever the card calls it.
GalleryPreviewState::GalleryPreviewState(StateServices& services, IGallerySceneController& owner,
                                         IGalleryProgressBarPanelController& progressBar,
                                         IGalleryItemInfoController& itemTaps,
                                         IGalleryItemInfoWindowController& cardWindow,
                                         IBackpackStorage& backpackStorage, IGalleryController& galleryController,
                                         IFlutterEventsService& analytics, IDebugController&)
    : RoomState(services, owner), _panel(CreateControllerCommand().Execute<IGalleryPreviewPanelController>(this)),
      _progressBar(progressBar), _itemTaps(itemTaps), _analytics(analytics),
      _card(
          cardWindow, analytics, SettingsService(), LayoutActor(), DisposeToken(), [this] { return VisitToken(); },
          [&backpackStorage, &galleryController](std::string id, engine::CancellationToken token) {
              // The owner's id is looked up at each call, so it belongs to the gallery loaded at
              // that moment. Both references are captured and must outlive the card.
              return backpackStorage.GetUserSneakerById(galleryController.Gallery()->OwnerId(), id, token);
          }) {
    RegisterAs<IGalleryPreviewState>();
}

engine::Task<> GalleryPreviewState::Start(engine::CancellationToken token) {
    co_await RoomState::Start(token);
    // Reached only if RoomState::Start has finished without an exception. The linked token stops
    // the hiding when either the start is called off or this state is disposed.
    co_await HideLoadingOverlay(engine::LinkTokens(token, DisposeToken()));
}

engine::Task<> GalleryPreviewState::Enter(engine::CancellationToken) {
    Listen(_itemTaps.ItemClickedEvent, &GalleryPreviewState::OnGalleryItemClicked);
    Listen(_panel.BackButtonClickedEvent, &GalleryPreviewState::OnBackClicked);
    return {};
}

void GalleryPreviewState::OnLandscape() {
    const auto openPanel = [this] {
        _panel.OpenPopUpAsync(None::Value, LayoutActor().PanelsLayer(), DisposeToken()).Forget();
    };
    openPanel();
    _progressBar.Show(DisposeToken()).Forget();
    // After a close, only an opening that finds the panel active slides its buttons in.
    openPanel();
    _card.Reopen();
}

// The three closings run side by side, and the task ends when the last of them has.
engine::Task<> GalleryPreviewState::ClosePanels() {
    return engine::WhenAll(_panel.ClosePopUpAsync(DisposeToken()), _card.Close(), _progressBar.Hide(DisposeToken()));
}

void GalleryPreviewState::OnBackClicked() {
    _analytics.CustomizeGalleryExitPopupDontsaveBtnClicked();
    LeaveVisit();
}

} // namespace velmora
