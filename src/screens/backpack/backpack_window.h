#pragma once

#include "model/backpack_data.h"
#include "model/gallery_types.h"
#include "ui/popups/popup_controller.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The window itself reads none of this: it offers every kind of item whatever the filter.
struct BackpackWindowData {
    /// What the slot takes, when the window is opened to fill one.
    std::optional<GalleryItemType> Filter;
    std::vector<BackpackSubtypeData> Subtypes;
    std::string SelectedSubtype;
    /// The id of the sneaker that the player wears.
    std::string WornSneaker;
};

/// The inventory: subtypes, their categories and a paged grid of items. It closes with the item that was picked.
///
/// The window loads nothing. Its opener answers `Opened` with `AddSubtypes`, and each of the two events as they say, or
/// any of the three with `ShowLoadingFailure`. An answer that comes after the window began to close is dropped.
class IBackpackWindowController : public virtual IPopupControllerOf<BackpackWindowData, BackpackItemPtr> {
public:
    /// With the subtype's id. Answer with `AddNewCategories`.
    engine::Event<std::string> SubtypeSelectedEvent;
    /// With the category's name. Answer with `AddLazyItems` and all of its items; the window does the paging.
    engine::Event<std::string> LazyLoadingNeedNewItemsEvent;

    /// From the first opening on, also while the window is closed.
    virtual bool IsCreated() const = 0;
    /// Whether the items' loader is shown. The player cannot close the window meanwhile.
    virtual bool IsLoading() const = 0;

    virtual void AddSubtypes(std::vector<BackpackSubtypeData> subtypes) = 0;
    virtual void AddNewCategories(std::vector<AvatarItemCategoryData> categoryDatas) = 0;
    /// Dropped unless `category` is still the selected one.
    virtual void AddLazyItems(std::vector<BackpackItemData> newItems, const std::string& category) = 0;
    /// Ends the wait for an answer and says so. A tap on a tab asks again.
    virtual void ShowLoadingFailure() = 0;
};

} // namespace velmora
