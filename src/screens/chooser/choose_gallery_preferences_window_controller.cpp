/*
 * Lets the player edit a gallery's name and visibility through a pooled view. Opening stores the
 * gallery, clears both change flags and subscribes to the view; closing unsubscribes again. Edits
 * stay in the view's name field and visibility text, and the two flags decide whether Save is on.
 * OnSave reads those texts back, writes them into the shared gallery and raises the event with it.
 * Picking a visibility and resetting each wait for another popup, and a reset that was confirmed
 * ends by asking to go back.
 */
#include "screens/chooser/choose_gallery_preferences_window_controller.h"

#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/settings/settings_service.h"
#include "engine/base/enum.h"
#include "engine/text/utf8.h"
#include "model/gallery_storage_service.h"
#include "screens/chooser/choose_gallery_visibility_popup.h"
#include "ui/dialogs/confirmation_badge_popup.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/popups/slide_effects.h"

namespace velmora {

ChooseGalleryPreferencesWindowController::ChooseGalleryPreferencesWindowController(
    IInstantiateActorCommand& instantiateActorCommand, ICreateControllerCommand& createControllerCommand,
    IGetActorCommand& getActorCommand, IConfirmationBadgePopupController& confirmationBadgePopupController,
    IGalleryStorageService& galleryStorageService, ISettingsService& settingsService, IScreenService& screenService)
    : PooledPopUpController(instantiateActorCommand),
      _chooseGalleryVisibilityPopupController(
          createControllerCommand.Execute<IChooseGalleryVisibilityPopupController>(this)),
      _confirmationBadgePopupController(confirmationBadgePopupController),
      _galleryStorageService(galleryStorageService), _settingsService(settingsService),
      _uiLayoutActor(getActorCommand.Execute<IUILayoutActor>()) {
    AddLifecycleActions(std::make_unique<ToLeftEffect>(settingsService.CommonAnimation().FastDuration, screenService));
}

engine::Task<> ChooseGalleryPreferencesWindowController::OnOpeningAsync(ViewRef view, GalleryDataPtr data,
                                                                        Token token) {
    // With no gallery a new one is edited instead, so the handlers can rely on _inputData. It has
    // to be set before the view is filled, as name changes are compared with it.
    _inputData = data ? data : std::make_shared<GalleryData>();
    _isNameDirty = _isVisibilityDirty = false;
    // AddUnique keeps the handlers from being subscribed twice if the same view is opened again.
    view->SaveEvent.AddUnique(this, &ChooseGalleryPreferencesWindowController::OnSave);
    view->NameChangedEvent.AddUnique(this, &ChooseGalleryPreferencesWindowController::OnNameValueChanged);
    view->ExitEvent.AddUnique(this, &ChooseGalleryPreferencesWindowController::OnExit);
    view->ResetEvent.AddUnique(this, &ChooseGalleryPreferencesWindowController::OnReset);
    view->VisibilitySetupNeedEvent.AddUnique(this, &ChooseGalleryPreferencesWindowController::OnVisibilitySetupNeeded);
    view->SetData(*_inputData);
    view->CanSave(false);
    view->CanReset(!_inputData->IsEmpty);
    // Comes last, so that the view is filled and its buttons are set before the base goes on with
    // the opening.
    co_await PooledPopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> ChooseGalleryPreferencesWindowController::OnClosingAsync(ViewRef view, GalleryDataPtr data,
                                                                        Token token) {
    // Taken off before the base starts closing, so a click during the closing no longer reaches
    // these handlers.
    view->SaveEvent.RemoveAll(this);
    view->NameChangedEvent.RemoveAll(this);
    view->ExitEvent.RemoveAll(this);
    view->ResetEvent.RemoveAll(this);
    view->VisibilitySetupNeedEvent.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, std::move(data), std::move(token));
}

void ChooseGalleryPreferencesWindowController::OnNameValueChanged(const std::string& name) {
    // For a gallery named "Home", typing "Ho" (2 units) leaves the flag off, "Hom" sets it, and
    // "Home" clears it again. A character outside the basic plane, such as an emoji, counts as two
    // units.
    _isNameDirty = engine::Utf16Length(name) >= MinimumNameLength && name != _inputData->Name;
    UpdateSaveButton();
}

engine::Task<> ChooseGalleryPreferencesWindowController::OnVisibilitySetupNeeded() {
    if (!_view)
        co_return;
    // A stand-alone carrier for the picker: it starts on the visibility shown, which may be an
    // unsaved pick, and the edited gallery stays untouched.
    auto shown = std::make_shared<GalleryData>();
    shown->VisibilityType = ShownVisibility();
    const std::optional<GalleryDataPtr> picked = co_await _chooseGalleryVisibilityPopupController.OpenPopUpAsync(
        shown, _uiLayoutActor->ForegroundLayer(), DisposeToken());
    // Closing the picker without an answer keeps the shown value and the flags.
    if (!picked || !*picked)
        co_return;
    const GalleryVisibilityType type = (*picked)->VisibilityType;
    _view->SetVisibilityIcon(type);
    // Against the gallery's own value, so that picking it back withdraws the change.
    _isVisibilityDirty = type != _inputData->VisibilityType;
    // This text is where the pick is kept until a save: ShownVisibility parses it back, so it has
    // to be the value's name.
    _view->SetVisibility(engine::EnumName(type));
    UpdateSaveButton();
}

void ChooseGalleryPreferencesWindowController::OnSave() {
    // Saved even when the name is too short. With "Ab" in the field and a new visibility, the
    // visibility changes and the name stays.
    _inputData->VisibilityType = ShownVisibility();
    // A name that is too short stays as it was, however the button came to be on.
    if (const std::string& name = _view->Name(); engine::Utf16Length(name) >= MinimumNameLength)
        _inputData->Name = name;
    _view->CanSave(false);
    // Cleared before the event, so that its handlers find the gallery written and no change
    // pending.
    _isNameDirty = _isVisibilityDirty = false;
    SavePreferencesEvent.Raise(_inputData);
}

engine::Task<> ChooseGalleryPreferencesWindowController::OnReset() {
    // A copy: the settings are shared, and the picture is this gallery's.
    ConfirmationBadgePopupData question = _settingsService.ChooseGallery().ResetGalleryConfirmationBadgePopupData;
    question.Snapshot = _inputData->Snapshot;
    question.SnapshotAvatarPivot = _inputData->SnapshotAvatarPivot;
    // Held across both waits, so the reset goes to the gallery the question was about even if
    // _inputData is replaced meanwhile.
    const GalleryDataPtr gallery = _inputData;
    const auto answer = co_await _confirmationBadgePopupController.OpenPopUpAsync(
        question, _uiLayoutActor->ForegroundLayer(), DisposeToken());
    if (!answer || answer->Value != ConfirmationBadgePopupResultType::Confirmed)
        co_return;
    co_await _galleryStorageService.ResetGallery(gallery);
    // The view may have gone while the reset ran; the event is raised either way.
    if (_view)
        _view->CanReset(false);
    BackButtonClickedEvent.Raise();
}

GalleryVisibilityType ChooseGalleryPreferencesWindowController::ShownVisibility() const {
    return engine::ParseEnum<GalleryVisibilityType>(_view->Visibility()).value_or(_inputData->VisibilityType);
}

void ChooseGalleryPreferencesWindowController::UpdateSaveButton() {
    // One change is enough: a changed visibility keeps Save on while the name is too short.
    _view->CanSave(_isNameDirty || _isVisibilityDirty);
}

} // namespace velmora
