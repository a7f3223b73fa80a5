#pragma once

#include "model/gallery_data.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_view.h"

#include <vector>

namespace velmora {

namespace engine {
class ScrollSnap;
class ScrollView;
} // namespace engine

/// A drum of the three visibilities, turned by a finger and confirmed with its one button. It is opened with a gallery
/// that carries the visibility to start on, and answers a new gallery that carries only the visibility picked.
class IChooseGalleryVisibilityPopupController : public virtual IPopupControllerOf<GalleryDataPtr, GalleryDataPtr> {};

/// One face of the drum.
class IChooseGalleryVisibilityPopupVariantActor : public virtual IUIActor {
public:
    /// Nothing sets it; it reads false.
    virtual bool Selected() const = 0;
    virtual GalleryVisibilityType Variant() const = 0;
    /// Also shows the value's name.
    virtual void SetVariant(GalleryVisibilityType variant) = 0;
    /// These fade the highlight in or out, stopping a fade that runs.
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

/// The drum's pages count from its bottom, so the face at list index i is page (count - 1 - i).
class IChooseGalleryVisibilityPopupView : public virtual IPopUpView {
public:
    engine::Event<> CloseButtonClicked;

    /// In the order of the values, which is the order of the drum's pages from the top.
    std::vector<engine::Ref<IChooseGalleryVisibilityPopupVariantActor>> Variants;

    virtual engine::ScrollView& ScrollRect() const = 0;
    virtual engine::ScrollSnap& VerticalScrollSnap() const = 0;
    /// The value of the face on the current page.
    virtual GalleryVisibilityType Selected() const = 0;
    /// Whether the button shows that it closes without a change, or that it saves one. It does the same either way.
    virtual void SetSaveButton(bool cancel) = 0;
};

} // namespace velmora
