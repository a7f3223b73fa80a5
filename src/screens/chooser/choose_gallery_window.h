#pragma once

#include "model/gallery_data.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_view.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace engine {
class ScrollSnap;
class ScrollView;
} // namespace engine

/// The player's galleries in a carousel, one page each, and the shop's page after them. The window only reports what
/// the player asked for; its opener decides what follows.
///
/// It is opened with the list to show, which it fills from the storage when the list is empty or the storage has
/// changed since the last opening. The opener keeps the list: the window writes the galleries into the same object.
///
///     chooser.PreferencesClickedEvent.Add(this, &ChooserState::OnPreferences);
///     co_await chooser.OpenPopUpAsync(galleries, layout.MainLayer(), token);
class IChooseGalleryWindowController : public virtual IPopupControllerOf<std::shared_ptr<GalleriesDataList>> {
public:
    engine::Event<> ExitEvent;
    /// The shop button, the go-to-shop button or the shop's page.
    engine::Event<> ShopClickedEvent;
    /// With the gallery of the current page.
    engine::Event<GalleryDataPtr> PreferencesClickedEvent;
    /// With the gallery of the current page.
    engine::Event<GalleryDataPtr> CustomizeGalleryClickedEvent;

    /// Nothing chooses a gallery here yet, so this is empty.
    virtual GalleryDataPtr SelectedGallery() const = 0;
    /// Turns the carousel to the gallery's page. Does nothing before the first opening or for an id that it lacks.
    virtual void SelectGallery(const std::string& id) = 0;
};

/// One gallery's page of the carousel.
class IChooseGalleryWindowTileActor : public virtual IUIActor {
public:
    /// With the gallery's id.
    engine::Event<std::string> ClickOnGallerySettingsEvent;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual GalleryVisibilityType VisibilityType() const = 0;
    virtual void SetVisibilityType(GalleryVisibilityType type) = 0;
    virtual const GalleryDataPtr& Data() const = 0;
    virtual void SetData(GalleryDataPtr data) = 0;
    /// Shows the part of the picture around the avatar, or the tile's background when there is none.
    virtual void SetupSnapshot(engine::TexturePtr texture) = 0;
    /// Whether its settings button takes a tap.
    virtual void SetInteractable(bool active) = 0;
};

class IChooseGalleryWindowView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClickedEvent, CustomizeButtonClickedEvent, GoToShopButtonClickedEvent,
        OpenShopTileButtonClickedEvent, SetAsMyButtonClickedEvent, ShopButtonClickedEvent;

    /// The clones of `Dot`, one for each page.
    std::vector<engine::Ref<engine::RectTransform>> Dots;
    std::vector<engine::Ref<IChooseGalleryWindowTileActor>> Tiles;

    /// The pagination dot that is cloned; it stays inactive.
    virtual engine::RectTransform& Dot() const = 0;
    virtual engine::ScrollSnap& DotsContentScrollSnap() const = 0;
    virtual engine::ScrollView& DotssScrollRect() const = 0;
    virtual engine::ScrollSnap& GalleriesContentScrollSnap() const = 0;
    virtual engine::ScrollView& GalleriesScrollRect() const = 0;
    /// The shop's page, which belongs to the view and outlives the tiles.
    virtual engine::RectTransform& OpenShopTile() const = 0;

    virtual void SetData(std::shared_ptr<GalleriesDataList> dataList) = 0;
    /// From the end of this frame on, the pages keep the places that their layout gave them.
    virtual void ReleaseLayouts() = 0;
    /// On the shop's page, the go-to-shop button stands in for customize and set-as-my.
    virtual void SetShopState(bool active) = 0;
};

} // namespace velmora
