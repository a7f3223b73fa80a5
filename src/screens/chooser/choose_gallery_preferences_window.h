#pragma once

#include "model/gallery_data.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_view.h"

#include <string>

namespace velmora {

/// Edits one gallery's name and visibility, and offers to empty it. Saving writes into the gallery that the window was
/// opened with and raises `SavePreferencesEvent` with it; the window stays open, and its opener decides what to store
/// and when to close it. A name counts from three characters on: a shorter one is never saved.
///
///     preferences.SavePreferencesEvent.Add(this, &ChooserState::OnSavePreferences);
///     co_await preferences.OpenPopUpAsync(gallery, layout.MainLayer(), token);
class IChooseGalleryPreferencesWindowController : public virtual IPopupControllerOf<GalleryDataPtr, GalleryDataPtr> {
public:
    /// Nothing raises it yet.
    engine::Event<> PopupClosedEvent;
    /// The back button, or a gallery that has just been emptied.
    engine::Event<> BackButtonClickedEvent;
    engine::Event<GalleryDataPtr> SavePreferencesEvent;
};

class IChooseGalleryPreferencesWindowView : public virtual IPopUpView {
public:
    engine::Event<> ExitEvent;
    /// At each change of the name's field, with its text.
    engine::Event<std::string> NameChangedEvent;
    engine::Event<> ResetEvent, SaveEvent, VisibilitySetupNeedEvent;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    /// The visibility as it is shown: the name of a value.
    virtual const std::string& Visibility() const = 0;
    virtual void SetVisibility(std::string visibility) = 0;
    virtual void CanSave(bool canSave) = 0;
    virtual void CanReset(bool canReset) = 0;
    /// Shows the gallery's name and visibility.
    virtual void SetData(const GalleryData& data) = 0;
    virtual void SetVisibilityIcon(GalleryVisibilityType galleryVisibilityType) = 0;
};

} // namespace velmora
