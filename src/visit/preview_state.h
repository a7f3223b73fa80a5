/*
 * Declares the state for looking at a gallery and defines its one-line hooks in place. Leaving and
 * turning to portrait share ClosePanels, and differ in that Leave hands the task to its caller
 * while OnPortrait lets it run on unwatched.
 */
#pragma once

#include "visit/room_state.h"
#include "visit/sneaker_card.h"
#include "visit/state_interfaces.h"

namespace velmora {

class IBackpackStorage;
class IDebugController;
class IGalleryController;
class IGalleryItemInfoController;
class IGalleryPreviewPanelController;
class IGalleryProgressBarPanelController;
class IGallerySceneController;

/// Shows a gallery that cannot be changed. A tap on a sneaker opens its card.
class GalleryPreviewState final : public RoomState, public IGalleryPreviewState {
public:
    /// Asking for the debug overlay creates it.
    GalleryPreviewState(StateServices& services, IGallerySceneController& owner,
                        IGalleryProgressBarPanelController& progressBar, IGalleryItemInfoController& itemTaps,
                        IGalleryItemInfoWindowController& cardWindow, IBackpackStorage& backpackStorage,
                        IGalleryController& galleryController, IFlutterEventsService& analytics, IDebugController&);

    engine::Task<> Start(engine::CancellationToken token) override;

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    // The token passed in is not used: the panel and the progress bar close under DisposeToken(),
    // so cancelling the change of state does not stop them halfway.
    engine::Task<> Leave(engine::CancellationToken) override { return ClosePanels(); }
    void OnLandscape() override;
    void OnPortrait() override { ClosePanels().Forget(); }
    // RoomState calls this without asking whether this state is the active one.
    void OnVisitEnded() override { _card.Forget(); }

    engine::Task<> ClosePanels();
    void OnBackClicked();
    void OnGalleryItemClicked(std::string itemId) { _card.Open(std::move(itemId)); }

    // Created by the constructor with this state as its argument; the other references are passed
    // in.
    IGalleryPreviewPanelController& _panel;
    IGalleryProgressBarPanelController& _progressBar;
    IGalleryItemInfoController& _itemTaps;
    IFlutterEventsService& _analytics;
    SneakerCard _card;
};

} // namespace velmora
