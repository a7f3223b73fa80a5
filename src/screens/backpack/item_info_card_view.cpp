/*
 * Shows one item by borrowing a large cell from the factory and stretching it over the card.
 * SetData swaps the borrowed cell for a new one, and OnDisable gives it back and resets the
 * spinner and the try-again part, so the next opening starts empty.
 */
#include "screens/backpack/item_info_card_view.h"

#include "engine/canvas/button.h"
#include "screens/backpack/actors_factory.h"

namespace velmora {

VELMORA_COMPONENT(GalleryItemInfoCardView);

void GalleryItemInfoCardView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_cardParent", _cardParent)("_tryAgainHolder", _tryAgainHolder)("_tryAgainButton", _tryAgainButton);
    _loader.Describe(f);
}

void GalleryItemInfoCardView::OnCreate() {
    PopupView::OnCreate();
    _tryAgainButton->ClickEvent.Add(this, [this] { TryAgainEvent.Raise(); });
}

void GalleryItemInfoCardView::OnDisable() {
    ReleaseCell();
    HideItemLoader();
    HideTryAgain();
}

void GalleryItemInfoCardView::SetData(BackpackItemPtr data, IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                                      IBackpackStorage& backpackStorage, engine::CancellationToken token) {
    // The cast also yields null for a null item. Returning before ReleaseCell leaves the cell now
    // on show untouched.
    if (!std::dynamic_pointer_cast<IBackpackGalleryItem>(data))
        return;
    // Has to precede the next line, so that the old cell returns to the factory it came from.
    ReleaseCell();
    _backpackWindowActorsFactory = backpackWindowActorsFactory;

    const BackpackItemData stack(std::move(data));
    const auto cell = backpackWindowActorsFactory.CreateBackpackItemActor(&stack, /*showCounter=*/false,
                                                                          /*setScale=*/true);
    _backpackWindowSneakerItemActor = cell;
    cell->UpdateIcon(backpackStorage, /*loaderSpeed=*/0, std::move(token));
    cell->SetParent(_cardParent.Get(), false);
    // Anchors at opposite corners with zero offsets make the cell fill its parent, so this follows
    // SetParent.
    cell->TransformRect().SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

void GalleryItemInfoCardView::ReleaseCell() {
    // The member is cleared before the cell goes back, so a repeated call cannot return it twice.
    const auto cell = std::exchange(_backpackWindowSneakerItemActor, nullptr);
    if (cell && _backpackWindowActorsFactory)
        _backpackWindowActorsFactory->ReleaseBackpackItemActor(cell);
}

} // namespace velmora
