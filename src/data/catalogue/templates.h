/*
 * Holds the authored templates and finds their variants by id. StorageTemplateBase keeps the
 * common fields and answers the inventory interface, StorageTemplateWith adds a typed variant
 * list, and StorageObjectTemplate adds placement, pivot and bounds. OfKind then fixes the Type, so
 * kinds without fields of their own are mere aliases. A Describe that hides its base's calls it
 * first, which makes the concrete type matter when one is called.
 */
#pragma once

#include "data/catalogue/template_variants.h"
#include "model/bound2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

/// The first entry of an authored list with that id, or null. Ids are compared as decimal text: "07" is not 7.
template <class Entry>
std::shared_ptr<Entry> FindById(const std::vector<std::shared_ptr<Entry>>& entries, std::string_view id) {
    for (const auto& entry : entries) {
        // A null entry is passed over, not dereferenced: with null, 3 and 7 in the list, "7" finds
        // the third.
        if (entry && entry->Id() == id)
            return entry;
    }
    return nullptr;
}

/// An authored template. All but a sneaker's have empty figures.
class StorageTemplateBase : public virtual IInventoryObjectTemplate {
public:
    std::string Id() const final { return std::to_string(_id); }
    std::string Title() const final { return _title; }
    std::string TitleDescription() const final { return _description; }
    std::string Brand() const final { return {}; }
    int Condition() const final { return _conditionInt; }
    std::string MaxBoostRate() const final { return _maxBoostRate; }
    std::string Tier() const final { return _tier; }
    const SneakerStats& Stats() const final { return _stats; }
    // Left open here. OfKind or StorageObjectTemplateContainer answers it, and a class built on
    // neither stays abstract.
    virtual GalleryItemType Type() const = 0;

    void Describe(engine::Fields& f) { f("_id", _id)("_title", _title)("_description", _description); }

protected:
    // Protected so that StorageItemTemplateSneaker can fill them, while the final getters above
    // read them for every template.
    int _conditionInt = 0;
    std::string _maxBoostRate, _tier;
    SneakerStats _stats;

private:
    uint64_t _id = 0;
    std::string _title, _description;
};

// The list holds the concrete variant type, so GetVariant returns it without a cast, for example a
// wall style with its side references.
template <class Variant>
class StorageTemplateWith : public StorageTemplateBase {
public:
    std::shared_ptr<Variant> GetVariant(std::string_view id) const { return FindById(_variants, id); }

    void Describe(engine::Fields& f) {
        StorageTemplateBase::Describe(f);
        f("_variants", _variants);
    }

private:
    std::vector<std::shared_ptr<Variant>> _variants;
};

/// A template whose class says what kind it is.
template <class Base, GalleryItemType Kind>
class OfKind : public Base {
public:
    // Final, so a class built on OfKind cannot report a kind other than its template argument.
    GalleryItemType Type() const final { return Kind; }
};

// The virtual inheritance matters: StorageObjectTemplate reaches IInventoryObjectTemplate both
// through here and through StorageTemplateBase, and needs a single shared copy for the base's
// getters to serve both paths.
class IGalleryObjectTemplate : public virtual IInventoryObjectTemplate {
public:
    virtual engine::Vector3 Pivot() const = 0;
    virtual const Bound2List& TemplateBounds() const = 0;
    virtual velmora::PlacementType PlacementType() const = 0;
};

class StorageObjectTemplate : public StorageTemplateWith<StorageObjectTemplateVariant>, public IGalleryObjectTemplate {
public:
    engine::Vector3 Pivot() const final { return _pivot; }
    const Bound2List& TemplateBounds() const final { return _templateBounds; }
    velmora::PlacementType PlacementType() const final { return _placementType; }

    void Describe(engine::Fields& f);

private:
    velmora::PlacementType _placementType = PlacementType::Floor;
    engine::Vector3 _pivot{};
    Bound2List _templateBounds;
};

// Adds no members; it sets sneakers, niches, item decor and pictures apart from the other object
// templates by type.
class StorageItemTemplate : public StorageObjectTemplate {};

class StorageObjectTemplateContainer final : public StorageObjectTemplate {
public:
    GalleryItemType Type() const override { return _type; }

    void Describe(engine::Fields& f);

private:
    GalleryItemType _type{};
};

class StorageObjectTemplateGraffiti final : public OfKind<StorageObjectTemplate, GalleryItemType::Graffiti> {
public:
    float MinScale() const { return _minScale; }
    float MaxScale() const { return _maxScale; }

    void Describe(engine::Fields& f);

private:
    float _minScale = 0.1f, _maxScale = 10;
};

class StorageObjectTemplateWindow final : public OfKind<StorageObjectTemplate, GalleryItemType::Window> {
public:
    const AssetReference& MaskAssetReference() const { return _maskSpriteReference; }

    void Describe(engine::Fields& f);

private:
    AssetReference _maskSpriteReference;
};

class StorageItemTemplateSneaker final : public OfKind<StorageItemTemplate, GalleryItemType::Sneakers> {
public:
    void Describe(engine::Fields& f);
    void OnLoaded();

private:
    // A stop on the way: Describe names them as numbers, and OnLoaded copies them as text into
    // _stats, which is what Stats() returns.
    float _grip = 0, _comfort = 0, _protection = 0, _defaultBonus = 0;
};

using StorageObjectTemplateDecor = OfKind<StorageObjectTemplate, GalleryItemType::Decor>;
using StorageObjectTemplateNiche = OfKind<StorageItemTemplate, GalleryItemType::Niche>;
using StorageObjectTemplateNicheDynamic = OfKind<StorageObjectTemplate, GalleryItemType::NicheDynamic>;
using StorageItemTemplateDecor = OfKind<StorageItemTemplate, GalleryItemType::DecorItem>;
using StorageItemTemplatePicture = OfKind<StorageItemTemplate, GalleryItemType::Picture>;

using StorageRoomStyleTemplate = StorageTemplateWith<StorageRoomStyleTemplateVariant>;
using StorageRoomStyleTemplateFloor = OfKind<StorageRoomStyleTemplate, GalleryItemType::FloorStyle>;
using StorageWallStyleTemplate =
    OfKind<StorageTemplateWith<StorageWallStyleTemplateVariant>, GalleryItemType::WallStyle>;
using StorageBackgroundStyleTemplate =
    OfKind<StorageTemplateWith<StorageBackgroundStyleTemplateVariant>, GalleryItemType::BackgroundStyle>;

} // namespace velmora
