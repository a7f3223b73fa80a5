#pragma once

#include "data/catalogue/templates.h"
#include "engine/base/ref.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// The template catalogue, authored in config/catalogue/templates.json. A lookup that finds nothing answers null.
class GalleryObjectStorage final : public virtual engine::Object {
public:
    template <class Template>
    using Found = engine::Task<std::shared_ptr<Template>>;

    GalleryObjectStorage();

    /// The catalogue that was made last; empty when there is none.
    static engine::Ref<GalleryObjectStorage> Instance();

    /// The three kinds of container share one list.
    Found<StorageObjectTemplate> GetTemplate(GalleryItemType type, std::string templateId) const;
    /// These two search kind after kind, and let a frame pass after each miss.
    Found<StorageObjectTemplate> GetObjectTemplate(std::string templateId) const;
    Found<StorageObjectTemplate> GetItemTemplate(std::string templateId) const;
    Found<StorageRoomStyleTemplate> GetRoomStyleTemplate(std::string templateId) const;
    Found<StorageWallStyleTemplate> GetWallStyleTemplate(std::string templateId) const;
    Found<StorageBackgroundStyleTemplate> GetBackgroundStyleTemplate(std::string templateId) const;

    void Describe(engine::Fields& f);

private:
    template <class Template>
    using List = std::vector<std::shared_ptr<Template>>;

    Found<StorageObjectTemplate> SearchInTurn(std::vector<GalleryItemType> types, std::string templateId) const;

    List<StorageObjectTemplateDecor> _decors;
    List<StorageObjectTemplateContainer> _containers;
    List<StorageObjectTemplateGraffiti> _graffities;
    List<StorageObjectTemplateNiche> _niches;
    List<StorageItemTemplateSneaker> _sneakers;
    List<StorageItemTemplatePicture> _pictures;
    List<StorageItemTemplateDecor> _decorItems;
    List<StorageWallStyleTemplate> _wallStyles;
    List<StorageRoomStyleTemplateFloor> _floorStyles;
    List<StorageBackgroundStyleTemplate> _backgroundStyles;
    List<StorageObjectTemplateNicheDynamic> _nichesDynamic;
    List<StorageObjectTemplateWindow> _windows;
};

} // namespace velmora
