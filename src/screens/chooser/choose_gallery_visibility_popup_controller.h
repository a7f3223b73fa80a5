#pragma once

#include "screens/chooser/choose_gallery_visibility_popup.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

/// Builds the drum's faces at each opening and destroys them when it has closed. A value that is not one of the three
/// starts the drum where the last opening did.
class ChooseGalleryVisibilityPopupController final
    : public PooledPopUpController<IChooseGalleryVisibilityPopupView, GalleryDataPtr, GalleryDataPtr>,
      public IChooseGalleryVisibilityPopupController {
public:
    explicit ChooseGalleryVisibilityPopupController(IInstantiateActorCommand& instantiateActorCommand);

private:
    using Token = engine::CancellationToken;

    engine::Task<> OnOpeningAsync(ViewRef view, GalleryDataPtr data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleryDataPtr data, Token token) override;
    engine::Task<> OnClosedAsync(GalleryDataPtr data, Token token) override;

    void OnScroll(engine::Vector2 position);
    void OnSelectType(int page);
    void OnCloseButtonClicked();
    /// Of the face on `page`.
    GalleryVisibilityType ValueOnPage(int page) const;

    /// The list index of the face that the drum started on.
    int _selectedId = 0;
    GalleryVisibilityType _openedWith = GalleryVisibilityType::OnlyMe;
};

} // namespace velmora
