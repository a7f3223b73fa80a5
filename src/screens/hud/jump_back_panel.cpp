/*
 * Shows a panel with one of two arrow buttons and reports a click on it. The controller opens the
 * panel, or passes a new direction to the open view, which slides out and in again with the other
 * button. Closing can overtake such a swap, so the view counts its hides to find out whether a
 * swap is still wanted.
 */
#include "screens/hud/jump_back_panel.h"

#include "core/commands/instantiate_actor_command.h"
#include "engine/canvas/button.h"

namespace velmora {

VELMORA_COMPONENT(GalleryJumpBackPanelView);

void GalleryJumpBackPanelView::Describe(engine::Fields& f) {
    RisingPanelView::Describe(f);
    f("_backwardButton", _backwardButton)("_forwardButton", _forwardButton);
}

void GalleryJumpBackPanelView::OnCreate() {
    RisingPanelView::OnCreate();
    for (const auto& button : {_backwardButton, _forwardButton})
        button->ClickEvent.Add(this, [this] { JumpBackEvent.Raise(); });
}

engine::Task<> GalleryJumpBackPanelView::Show(GalleryJumpBackPanelData relationData) {
    _currentRelation = relationData.Relation;
    // Exactly one button is active: Left gives the backward one, any other value the forward one.
    _backwardButton->Owner().SetActive(_currentRelation == RelationToFrustum::Left);
    _forwardButton->Owner().SetActive(_currentRelation != RelationToFrustum::Left);
    co_await Rise();
    for (const auto& button : {_backwardButton, _forwardButton})
        button->SetInteractable(true);
}

engine::Task<> GalleryJumpBackPanelView::Hide() {
    // Counted at the call and not at the end of the slide, so a waiting swap sees it in time.
    ++_hideCount;
    return Sink();
}

void GalleryJumpBackPanelView::RelationChanged(GalleryJumpBackPanelData data) {
    // The new relation is stored at once, so repeated reports of it during the slide start no
    // second swap.
    if (std::exchange(_currentRelation, data.Relation) != data.Relation)
        SwapButtons(data).Forget();
}

engine::Task<> GalleryJumpBackPanelView::SwapButtons(GalleryJumpBackPanelData data) {
    const engine::Task<> hide = Hide();
    // Read after Hide, which has just counted itself. If that made it 1 and a close then makes it
    // 2, the swap ends without a Show. Of two quick swaps, only the later one slides in again.
    const unsigned ownHide = _hideCount;
    co_await hide;
    if (_hideCount == ownHide)
        co_await Show(data);
}

engine::Task<> GalleryJumpBackPanelController::OpenOrChangeRelation(GalleryJumpBackPanelData data,
                                                                    engine::Ref<engine::Transform> placeholder,
                                                                    engine::CancellationToken token) {
    // The view is empty during a close, when IsOpen may still hold; the change is then dropped.
    if (!IsOpen())
        co_await OpenPopUpAsync(data, placeholder, token);
    else if (_galleryJumpBackPanelView)
        _galleryJumpBackPanelView->RelationChanged(data);
}

engine::Task<engine::Ref<IGalleryJumpBackPanelView>>
GalleryJumpBackPanelController::CreatePopupViewAsync(engine::CancellationToken) {
    co_return _galleryJumpBackPanelView = _instantiateActorCommand.Execute<IGalleryJumpBackPanelView>();
}

engine::Task<> GalleryJumpBackPanelController::OnOpeningAsync(ViewRef view, Data data,
                                                              engine::CancellationToken token) {
    view->JumpBackEvent.Add(this, &GalleryJumpBackPanelController::OnJumpBack);
    return BasePopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> GalleryJumpBackPanelController::OnOpenedAsync(ViewRef view, Data data, engine::CancellationToken token) {
    co_await view->Show(data);
    co_await BasePopUpController::OnOpenedAsync(view, data, token);
}

engine::Task<> GalleryJumpBackPanelController::OnClosingAsync(ViewRef view, Data data,
                                                              engine::CancellationToken token) {
    view->JumpBackEvent.RemoveAll(this);
    // Cleared before the first wait, so that no change of relation reaches a panel that is sliding
    // out. The parameter still holds the view for the rest of the close.
    _galleryJumpBackPanelView = nullptr;
    co_await view->Hide();
    co_await BasePopUpController::OnClosingAsync(view, data, token);
}

void GalleryJumpBackPanelController::OnJumpBack() {
    // The close is started first and not awaited, so listeners of JumpBackEvent run without
    // waiting for the slide.
    ClosePopUpAsync(DisposeToken(), _popUpData).Forget();
    JumpBackEvent.Raise();
}

} // namespace velmora
