/*
 * Finds templates by id in one list per kind of template. When the kind is known, `GetTemplate`
 * picks the list directly; when it is not, `SearchInTurn` asks `GetTemplate` for one kind after
 * another, with a short wait between them. Styles have lists and lookups of their own, outside
 * that search.
 */
#include "data/catalogue/gallery_object_storage.h"

#include "engine/async/wait.h"
#include "engine/base/global.h"

namespace velmora {
namespace {

template <class Template>
using Found = GalleryObjectStorage::Found<Template>;

// In seconds, so one millisecond.
constexpr float SecondsBetweenLists = 0.001f;

} // namespace

// Registers itself as the current catalogue, so making another one redirects `Instance` to the
// newer.
GalleryObjectStorage::GalleryObjectStorage() {
    engine::Global<engine::Ref<GalleryObjectStorage>>() = this;
}

engine::Ref<GalleryObjectStorage> GalleryObjectStorage::Instance() {
    return engine::Global<engine::Ref<GalleryObjectStorage>>();
}

Found<StorageObjectTemplate> GalleryObjectStorage::GetTemplate(GalleryItemType type, std::string templateId) const {
    switch (type) {
    case GalleryItemType::Sneakers: co_return FindById(_sneakers, templateId);
    case GalleryItemType::Picture: co_return FindById(_pictures, templateId);
    case GalleryItemType::DecorItem: co_return FindById(_decorItems, templateId);
    // The requested kind is not compared with the template found: asking for `ContainerShelves`
    // can return a piece of furniture or a frame with that id.
    case GalleryItemType::ContainerShelves:
    case GalleryItemType::ContainerFurniture:
    case GalleryItemType::ContainerFrames: co_return FindById(_containers, templateId);
    case GalleryItemType::Decor: co_return FindById(_decors, templateId);
    case GalleryItemType::Graffiti: co_return FindById(_graffities, templateId);
    case GalleryItemType::Niche: co_return FindById(_niches, templateId);
    case GalleryItemType::NicheDynamic: co_return FindById(_nichesDynamic, templateId);
    case GalleryItemType::Window: co_return FindById(_windows, templateId);
    // Floor and wall styles end here as well, since their templates are no
    // `StorageObjectTemplate`; they have their own lookups below.
    default: co_return nullptr;
    }
}

Found<StorageObjectTemplate> GalleryObjectStorage::GetObjectTemplate(std::string templateId) const {
    using enum GalleryItemType;
    // `ContainerShelves` stands for all three container kinds, as they share `_containers`; naming
    // the other two would search the same list again.
    return SearchInTurn({ContainerShelves, Decor, Graffiti, Niche, NicheDynamic, Window}, std::move(templateId));
}

Found<StorageObjectTemplate> GalleryObjectStorage::GetItemTemplate(std::string templateId) const {
    using enum GalleryItemType;
    return SearchInTurn({Picture, Sneakers, DecorItem}, std::move(templateId));
}

// The kinds and the id are taken by value because the search goes on after a wait, when the
// caller's own may be gone. It also reads the lists through `this`, so the catalogue has to
// outlive the task.
Found<StorageObjectTemplate> GalleryObjectStorage::SearchInTurn(std::vector<GalleryItemType> types,
                                                                std::string templateId) const {
    for (const GalleryItemType type : types) {
        // No wait comes before the first list. An id found in the third list costs two waits, and
        // one found in none of six lists costs five. The comparison is by kind, so it relies on
        // the first kind not being repeated.
        if (type != types.front())
            co_await engine::Delay(SecondsBetweenLists);
        // The first hit ends the search, so for an id that occurs in two lists the order of
        // `types` decides.
        if (auto found = co_await GetTemplate(type, templateId))
            co_return found;
    }
    co_return nullptr;
}

Found<StorageRoomStyleTemplate> GalleryObjectStorage::GetRoomStyleTemplate(std::string templateId) const {
    co_return FindById(_floorStyles, templateId);
}

Found<StorageWallStyleTemplate> GalleryObjectStorage::GetWallStyleTemplate(std::string templateId) const {
    co_return FindById(_wallStyles, templateId);
}

Found<StorageBackgroundStyleTemplate> GalleryObjectStorage::GetBackgroundStyleTemplate(std::string templateId) const {
    co_return FindById(_backgroundStyles, templateId);
}

void GalleryObjectStorage::Describe(engine::Fields& f) {
    f("_decors", _decors)("_containers", _containers)("_graffities", _graffities)("_niches", _niches);
    f("_sneakers", _sneakers)("_pictures", _pictures)("_decorItems", _decorItems)("_wallStyles", _wallStyles);
    f("_floorStyles", _floorStyles)("_backgroundStyles", _backgroundStyles)("_nichesDynamic", _nichesDynamic);
    f("_windows", _windows);
}

} // namespace velmora
