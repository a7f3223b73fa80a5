/*
 * Runs the drum on which a gallery's visibility is picked. Opening creates a face for each enum
 * value, adds it to the view's list and to the drum, and moves the drum to the starting value.
 * Scrolling tilts the faces, and a page change moves the highlight and sets the button's look. The
 * button closes the popup with the value on the current page, and the faces are destroyed once it
 * has closed. List indexes run from the top and page numbers from the bottom, so each lookup by
 * page mirrors the index.
 */
#include "screens/chooser/choose_gallery_visibility_popup_controller.h"

#include "engine/base/enum.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"
#include "ui/popups/scale_effects.h"

#include <algorithm>

namespace velmora {
namespace {

/// How far a face tilts for each page that it lies from the drum's position.
constexpr float DegreesPerPage = 30;

} // namespace

ChooseGalleryVisibilityPopupController::ChooseGalleryVisibilityPopupController(
    IInstantiateActorCommand& instantiateActorCommand)
    : PooledPopUpController(instantiateActorCommand) {
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>());
}

engine::Task<> ChooseGalleryVisibilityPopupController::OnOpeningAsync(ViewRef view, GalleryDataPtr data, Token token) {
    engine::ScrollSnap& drum = view->VerticalScrollSnap();
    view->ScrollRect().ValueChangedEvent.AddUnique(this, &ChooseGalleryVisibilityPopupController::OnScroll);
    drum.PageChangedEvent.AddUnique(this, &ChooseGalleryVisibilityPopupController::OnSelectType);

    // Without a gallery OnlyMe counts as the opening value, though no face is highlighted in the
    // loop below.
    _openedWith = data ? data->VisibilityType : GalleryVisibilityType::OnlyMe;
    const auto values = engine::EnumEntries<GalleryVisibilityType>();
    for (size_t i = 0; i < values.size(); ++i) {
        const auto value = static_cast<GalleryVisibilityType>(values[i].Value);
        const auto face = _instantiateActorCommand.Execute<IChooseGalleryVisibilityPopupVariantActor>();
        face->SetVariant(value);
        // Appending relies on the list being empty here, which OnClosedAsync sees to; left-over
        // faces would shift the page numbers.
        view->Variants.push_back(face);
        if (data && value == data->VisibilityType) {
            _selectedId = static_cast<int>(i);
            face->Select();
        } else {
            face->Unselect();
        }
        drum.AddPage(face->Transform().Owner());
    }
    // With three faces, index 0 starts on page 3 - 1 - 0 = 2, the top, and index 2 on page 0, the
    // bottom.
    const int startingPage = static_cast<int>(view->Variants.size()) - 1 - _selectedId;
    drum.SetStartingPage(startingPage);
    drum.GoToPage(startingPage);

    view->CloseButtonClicked.AddUnique(this, &ChooseGalleryVisibilityPopupController::OnCloseButtonClicked);
    co_await PooledPopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> ChooseGalleryVisibilityPopupController::OnClosingAsync(ViewRef view, GalleryDataPtr data, Token token) {
    view->VerticalScrollSnap().PageChangedEvent.RemoveAll(this);
    view->ScrollRect().ValueChangedEvent.RemoveAll(this);
    view->CloseButtonClicked.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, std::move(data), std::move(token));
}

// Done after closing rather than during it, so the faces remain in place while the popup goes
// away.
engine::Task<> ChooseGalleryVisibilityPopupController::OnClosedAsync(GalleryDataPtr data, Token token) {
    // The exchange empties the view's list before the faces go, leaving none behind for the next
    // opening.
    for (const auto& face : std::exchange(_view->Variants, {}))
        if (face) {
            // Out of the drum's pages at once: a new opening may come before the end of the frame.
            face->SetActive(false);
            face->Destroy();
        }
    return PooledPopUpController::OnClosedAsync(std::move(data), std::move(token));
}

void ChooseGalleryVisibilityPopupController::OnScroll(engine::Vector2 position) {
    const auto& pages = _view->VerticalScrollSnap().Pages();
    const auto count = static_cast<int>(pages.size());
    // A single page would make the step a division by zero.
    if (count < 2)
        return;
    const float step = 1.0f / static_cast<float>(count - 1);
    // Scrolling past an end counts as standing on it.
    const float fromTop = 1 - std::clamp(position.y, 0.0f, 1.0f);
    // Three pages give a step of 0.5. At y = 1 fromTop is 0 and the faces tilt by 0, -30 and -60
    // degrees; at y = 0.5 they tilt by 30, 0 and -30.
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& face = *pages[i];
        if (face.ChildCount() > 0)
            face.Child(0).SetEulerAngles({(fromTop - static_cast<float>(i) * step) / step * DegreesPerPage, 0, 0});
    }
}

// Goes through all the faces, so that the one left behind loses its highlight. With three faces,
// page 2 selects index 0.
void ChooseGalleryVisibilityPopupController::OnSelectType(int page) {
    const auto count = static_cast<int>(_view->Variants.size());
    for (int i = 0; i < count; ++i) {
        if (count - 1 - i == page) {
            // The button closes without a change while the drum stands on the value it was opened with.
            _view->SetSaveButton(_view->Variants[i]->Variant() == _openedWith);
            _view->Variants[i]->Select();
        } else {
            _view->Variants[i]->Unselect();
        }
    }
}

GalleryVisibilityType ChooseGalleryVisibilityPopupController::ValueOnPage(int page) const {
    const auto count = static_cast<int>(_view->Variants.size());
    // Needs at least one face, which OnCloseButtonClicked checks: with none, the clamp's upper
    // bound would be -1, below its lower one. A page out of range gives the nearest face; of
    // three, page -1 gives index 2.
    return _view->Variants.at(static_cast<size_t>(std::clamp(count - 1 - page, 0, count - 1)))->Variant();
}

void ChooseGalleryVisibilityPopupController::OnCloseButtonClicked() {
    if (_view->Variants.empty())
        return;
    // A new object, so the gallery passed in at opening is not changed by the pick.
    auto result = std::make_shared<GalleryData>();
    result->VisibilityType = ValueOnPage(_view->VerticalScrollSnap().CurrentPage());
    ClosePopUpAsync(DisposeToken(), std::move(result)).Forget();
}

} // namespace velmora
