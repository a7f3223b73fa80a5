#pragma once

#include "core/game/gallery_request.h"
#include "core/states/state.h"
#include "model/gallery_types.h"

#include <memory>
#include <string>

// The keys under which the states of a visit are registered, and what each is told before it is entered:
//
//     entry -> loading -> preview -> entry
//                      -> editor -> entry, directly or through snapshot, which saves
//                         editor <-> editor-backpack (an object is in hand), inventory (the backpack), placing
//
// A request of the host leads from any of them to loading.
//
// The gallery chooser and the shop have keys of their own, but nothing leads to them yet, and the chooser, the shop,
// its preview and the chooser's preferences have no state that serves them:
//
//     chooser-entry -> chooser or shop;  chooser-entry -> entry, leaving the chooser's scene
//     shop-info -> shop-preview

namespace velmora {

class IBackpackItem;
struct GalleryData;

/// The state between visits.
class IGalleryEntryPointState : public virtual IState {
public:
    // The gallery chooser leaves its choice here; a visit does not read it.
    std::shared_ptr<velmora::GalleryData> GalleryData;
    bool Shop = false;

    /// These two lead nowhere.
    void GoToChooseGallery() {}
    void GoToGalleryShop() {}

    /// Its next start tells the host that a visit is over.
    virtual void PrepareToExitFromGallery() = 0;
};

/// Shows the chooser's scene, and moves on to the chooser or the shop.
class IChooseGalleryEntryPointState : public virtual IState {
public:
    /// The gallery that the chooser shows first.
    std::shared_ptr<velmora::GalleryData> LastGallery;
    /// Whether to go to the shop instead of the chooser.
    bool Shop = false;

    /// These two leave the chooser's scene, and hand the gallery on to the entry state, which does not read it.
    virtual void GoToGalleryPreview(std::shared_ptr<velmora::GalleryData> data = nullptr) = 0;
    virtual void GoToGalleryShopPreview(std::shared_ptr<velmora::GalleryData> data) = 0;
};

class IChooseGalleryState : public virtual IState {
public:
    std::shared_ptr<velmora::GalleryData> SelectedGallery;
};

class IChooseGalleryPreferencesState : public virtual IState {};
class IGalleryShopState : public virtual IState {};
class IGalleryShopPreviewState : public virtual IState {};

/// Shows a gallery of the shop in full.
class IGalleryShopInfoState : public virtual IState {
public:
    /// Nothing reads it yet.
    std::shared_ptr<velmora::GalleryData> GalleryData;
};

class IGalleryLoadingState : public virtual IState {
public:
    virtual void SetupMode(GalleryLoadingMode mode) = 0;
    /// An empty id stands for the player.
    virtual void SetupUserId(std::string userId) = 0;
    /// An empty id stands for the user's newest gallery.
    virtual void SetupGalleryId(std::string id) = 0;
    virtual void SetupStreamApiKey(std::string streamApiKey) = 0;
    /// Loads what has been set up, if this is the current state and its last attempt has failed.
    virtual void RestartIfFailed() = 0;
};

class IGalleryPreviewState : public virtual IState {};
class IGalleryEditorState : public virtual IState {};
class IGallerySnapshotState : public virtual IState {};

class IGalleryEditorBackpackState : public virtual IState {
public:
    /// Whether the object in hand can be dropped into the backpack.
    virtual void SetupTrashVisibility(bool isVisible) = 0;
};

class IGalleryEditorPlacingState : public virtual IState {
public:
    /// Not used.
    std::shared_ptr<IBackpackItem> PlacedObject;
};

class IGalleryInventoryState : public virtual IState {
public:
    /// The kinds that the tapped slot takes; it counts only with `ForPlacingConcreteItem`.
    GalleryItemType Filter{};
    /// The backpack is opened for one slot. The state clears it when it ends.
    bool ForPlacingConcreteItem = false;
    /// Not used.
    std::string SubtypeId;
};

} // namespace velmora
