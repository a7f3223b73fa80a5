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
