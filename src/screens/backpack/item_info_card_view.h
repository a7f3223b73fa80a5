/*
 * Declares the card's view and its interface. The view owns no cell: it borrows one from the
 * factory for the item on show and keeps the factory at hand to return it. The spinner and the
 * try-again part belong to the card itself and work independently of those inside the cell.
 */
#pragma once

#include "model/backpack_item.h"
#include "screens/backpack/loader.h"
#include "ui/popups/popup_view.h"

namespace velmora {

class IBackpackStorage;
class IBackpackWindowActorsFactory;
class IBackpackWindowItemActor;

class IGalleryItemInfoCardView : public virtual IPopUpView {
public:
    // Raised by the card's own button. The borrowed cell has an event of the same name, which is
    // not forwarded here.
    engine::Event<> TryAgainEvent;

    virtual void ShowItemLoader(float spinnerSpeed) = 0;
    virtual void HideItemLoader() = 0;
    virtual void ShowTryAgain() = 0;
    virtual void HideTryAgain() = 0;
    /// Shows the item on a cell of the factory. Ignores an item without a sneaker's figures.
    virtual void SetData(BackpackItemPtr data, IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                         IBackpackStorage& backpackStorage, engine::CancellationToken token) = 0;
};

/// A backpack cell, shown large. It is emptied whenever it becomes inactive.
class GalleryItemInfoCardView final : public PopupView, public IGalleryItemInfoCardView {
public:
    engine::RectTransform& CardParent() const { return *_cardParent; }

    void ShowItemLoader(float spinnerSpeed) override { _loader.Show(spinnerSpeed); }
    void HideItemLoader() override { _loader.Hide(); }
    void ShowTryAgain() override { _tryAgainHolder->SetActive(true); }
    void HideTryAgain() override { _tryAgainHolder->SetActive(false); }
    void SetData(BackpackItemPtr data, IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                 IBackpackStorage& backpackStorage, engine::CancellationToken token) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    // Does nothing when no cell is borrowed, so it can be called before the first item and on
    // every disabling.
    void ReleaseCell();

    engine::Ref<engine::RectTransform> _cardParent;
    Loader _loader;
    engine::Ref<engine::SceneObject> _tryAgainHolder;
    engine::Ref<engine::Button> _tryAgainButton;
    // Null while the card is empty. Held through the general cell interface, as the factory
    // decides which kind of cell suits the item.
    engine::Ref<IBackpackWindowItemActor> _backpackWindowSneakerItemActor;
    // The factory that made the current cell, unset until the first accepted item.
    engine::Ref<IBackpackWindowActorsFactory> _backpackWindowActorsFactory;
};

} // namespace velmora
