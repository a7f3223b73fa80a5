/*
 * Builds the visited gallery in the scene's one room as the backend repository reports it, and
 * keeps the camera and the shared width in step. A load start empties the room and raises _load;
 * the gallery's data then brings the width, the camera position and the avatar, while items and
 * styles come through events of their own and may arrive before the width is known. Code that
 * resumes after a wait compares its copy of _load with the current one, so an older load cannot
 * change a newer room. The queries at the end read whatever is placed at that moment, together
 * with the styles remembered here.
 */
#include "room/gallery_controller.h"

#include "backend/dto_repository.h"
#include "backend/record_data.h"
#include "bridge/gallery_scene_state_controller.h"
#include "core/commands/get_actor_command.h"
#include "core/game/game_controller.h"
#include "engine/log/log.h"
#include "model/backpack_data.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_storage_service.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery.h"
#include "room/gallery_scene_controller.h"

#include <set>

namespace velmora {

using engine::Ref;
using engine::TexturePtr;

namespace {

// A record without a position gets that of a default Vector3Dto.
engine::Vector3 PositionOf(const GalleryItemApiDto& dto) {
    return dto.Position.value_or(Vector3Dto()).ToVector3();
}

// Turns a failed cast into an exception that names the item's type, so callers can use the result
// without a null check.
template <class Kind>
Ref<Kind> Require(const Ref<IGalleryItem>& item) {
    if (Ref<Kind> kind = item.As<Kind>())
        return kind;
    throw std::invalid_argument("Item with type: " + engine::EnumName(item->ItemType()) + " not an IGalleryItem.");
}

} // namespace

GalleryController::GalleryController(IGetActorCommand& getActorCommand,
                                     IGalleryCameraController& galleryCameraController,
                                     IGallerySceneController& sceneController,
                                     IGalleryStorageService& galleryStorageService,
                                     IGalleryBackendRepository& backendRepository, IDtoRepository& dtoRepository,
                                     const GalleryConfig& galleryConfig, GameController& mainGameController,
                                     GalleryInstancesData& galleryInstancesData,
                                     IGallerySceneStateController& sceneState)
    : _gallery(getActorCommand.Execute<velmora::Gallery>()), _galleryStorageService(galleryStorageService),
      _backendRepository(backendRepository), _galleryCameraController(galleryCameraController),
      _dtoRepository(dtoRepository), _galleryConfig(galleryConfig), _mainGameController(mainGameController),
      _galleryInstancesData(galleryInstancesData), _sceneState(sceneState) {
    sceneController.AddOwnership(this);
    _backendRepository.GalleryStartLoadEvent.Add(this, &GalleryController::OnGalleryStartLoad);
    _sceneState.ExitGallery.Add(this, &GalleryController::OnVisitEnded);
    _backendRepository.GalleryDataLoadedEvent.Add(this, &GalleryController::OnGalleryDataLoaded);
    _backendRepository.ItemLoadedEvent.Add(this, &GalleryController::OnItemLoaded);
    _backendRepository.StyleLoadedEvent.Add(this, &GalleryController::OnStyleLoaded);
    _galleryCameraController.FrustumUpdatedEvent.Add(this, &GalleryController::OnFrustumUpdated);
    // Comes before Init(), which sets the default background and positions it with the camera
    // depth stored by this call.
    _gallery->SetupBackground(_galleryCameraController.CameraTransform(), _galleryCameraController.CameraPositionZ());
    _gallery->Init();
}

// Mirrors the subscriptions of the constructor. An event added there needs its removal here, or it
// would go on calling a disposed controller.
void GalleryController::OnDispose() {
    _backendRepository.GalleryStartLoadEvent.RemoveAll(this);
    _sceneState.ExitGallery.RemoveAll(this);
    _backendRepository.GalleryDataLoadedEvent.RemoveAll(this);
    _backendRepository.ItemLoadedEvent.RemoveAll(this);
    _backendRepository.StyleLoadedEvent.RemoveAll(this);
    _galleryCameraController.FrustumUpdatedEvent.RemoveAll(this);
}

Ref<IGallery> GalleryController::Gallery() const {
    return _gallery;
}

const std::string& GalleryController::WornSneakerId() const {
    return _mainGameController.WornSneakerId();
}

// Stores the value in the room and in the camera controller; neither the avatar nor the camera
// moves by this.
void GalleryController::SetAvatarPosition(float position) {
    _gallery->SetAvatarPosition(position);
    _galleryCameraController.SetupAvatarPosition(position);
}

void GalleryController::OnFrustumUpdated(engine::Vector2 halfSize) {
    _gallery->UpdateBackground(halfSize);
}

void GalleryController::OnVisitEnded() {
    // The room stays in view under the overlay, or under the host's own screens, as it was left.
    _galleryCameraController.StopMoving();
    _gallery->EndParticles();
}

void GalleryController::OnGalleryStartLoad() {
    // Makes the waits of an earlier load give up when they resume.
    ++_load;
    // The room still has the last gallery's width, so floor items that arrive now must keep their
    // recorded x until SetupRoom knows better.
    _isWidthKnown = false;
    // Styles are not among the room's items, so Clear() does not reach these copies; left in
    // place, they would add the last gallery's styles to the id lists and counts.
    _wallStyle.reset();
    _floorStyle.reset();
    _background.reset();
    _gallery->Clear();
    _gallery->SetupDefaultStyles();
    _gallery->SetupAvatarSprite(nullptr, 0);
}

engine::Task<> GalleryController::OnGalleryDataLoaded(StorageGalleryDataPtr data) {
    // Copied before the first wait. If load 4 resumes when _load is already 5, it returns without
    // resizing the room of load 5.
    const unsigned load = _load;
    // Canceled by the end of the visit or by the disposal of this controller, whichever comes
    // first.
    const engine::CancellationToken visit = engine::LinkTokens(_sceneState.VisitToken(), DisposeToken());
    // The record's values are taken over before the wait; AvatarPosition() below relies on them.
    _gallery->Init(*data);
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData.GetDto();
    if (load != _load || visit.IsCanceled())
        co_return;
    // The width goes to the camera before the teleport, so that the camera is not placed by the
    // last gallery's width.
    SetupRoom(instances && instances->Metadata ? &*instances->Metadata : nullptr, data->CurrentSpaceCount);
    _galleryCameraController.SetupAvatarPosition(AvatarPosition());
    _galleryCameraController.TeleportToGalleryPoint(AvatarPosition());
    co_await SetupAvatar(data, visit);
}

// The width is the default space plus the bought ones: a default of 10, an additional size of 5
// and a count of 3 give 25, less any fraction of a grid cell. Without a default size, one wall
// section stands in for it.
void GalleryController::SetupRoom(const MetadataDto* metadata, int spaceCount) {
    const float section = static_cast<float>(GalleryUtility::WallSectionGridWidth()) * GalleryUtility::GridCellSize();
    _gallery->SetupGallerySize(metadata && metadata->DefaultSpaceSize ? metadata->DefaultSpaceSize->Width : section);
    if (metadata && metadata->AdditionalSpaceSize)
        AddSpace(metadata->AdditionalSpaceSize->Width * static_cast<float>(spaceCount), false);
    // AddSpace publishes too, but it is skipped when there is no additional size, so the width is
    // published here in either case.
    PublishWidth();

    _isWidthKnown = metadata != nullptr;
    if (!_isWidthKnown)
        return;
    // Floor items that came before the width was known kept their recorded x. Now that the floor
    // has its real ends, they are placed again.
    for (const Ref<IGalleryItemForSlot>& item : FloorItems()) {
        item->RecalculateWorldBounds();
        _gallery->FloorSlot()->PlaceItem(item);
    }
}

engine::Task<> GalleryController::SetupAvatar(StorageGalleryDataPtr data, engine::CancellationToken visit) {
    const unsigned load = _load;
    const std::shared_ptr<PlayerDto> player = data->Player;
    TexturePtr picture;
    // A failed download is only logged, and the avatar falls back on the sprite that came with the
    // record.
    try {
        if (player && !player->AvatarOnlyPreviewUrl.empty())
            picture = co_await _dtoRepository.GetTexture2DByUrl(player->AvatarOnlyPreviewUrl, visit);
    } catch (...) {
        engine::LogCurrentException();
    }
    // Stands after the try block so that it covers a failed request as well as a finished one. The
    // room may have been emptied for another gallery during the wait.
    if (load != _load || visit.IsCanceled())
        co_return;

    engine::SpritePtr sprite = data->AvatarSprite;
    if (picture) {
        // Saving is not awaited, so the avatar appears without waiting for storage.
        _galleryStorageService.SavePlayerAvatar(player->Id, picture).Forget();
        sprite = engine::Sprite::Create(picture, engine::Vector2(0.5f, _galleryConfig.AvatarPivotPositionY));
    }
    _gallery->SetupAvatarSprite(sprite, _galleryConfig.AvatarWorldHeight);
}

// What is published is the room's resulting width, not the sum asked for: with cells of 0.5, an
// additional 1.3 widens the room by 1.
void GalleryController::AddSpace(float additionalWidth, bool animate) {
    _gallery->AddSpace(additionalWidth, animate);
    PublishWidth();
}

// The event comes last, so its listeners find the new width already set in GalleryUtility and in
// the camera controller.
void GalleryController::PublishWidth() {
    GalleryUtility::SetupGalleryWidth(WorldWidth());
    _galleryCameraController.SetupGalleryWidth(WorldWidth());
    WidthChangedEvent.Raise(WorldWidth());
}

void GalleryController::OnItemLoaded(Ref<IGalleryItem> item, GalleryItemApiDtoPtr dto) {
    if (!item)
        return;
    bool isPlaced = true;
    switch (item->ItemType()) {
        using enum GalleryItemType;
    case Sneakers:
    case Picture:
    case DecorItem:
        // An item marked IsCreated is not put in a slot here, and as isPlaced stays true, it is
        // not reported as unplaced either.
        if (const auto itemForSlot = Require<IGalleryItemForSlot>(item); !dto->IsCreated)
            isPlaced = PlaceInSlot(itemForSlot, *dto);
        break;
    case ContainerShelves:
    case ContainerFurniture:
    case ContainerFrames:
    case Decor:
    case NicheDynamic:
    case Window:
        // The object leaves its former layer first, so that it is not listed in two layers.
        if (const Ref<IGalleryLayer> layer = item->GalleryLayer())
            layer->RemoveGalleryObject(item);
        _gallery->LayerFloorNearWall()->AddGalleryObject(item);
        item->SetPosition(PositionOf(*dto), true);
        break;
    case Graffiti: _gallery->AddGraffiti(Require<IGalleryGraffitiActor>(item), PositionOf(*dto)); break;
    case Niche: {
        const auto niche = Require<IGalleryNicheActor>(item);
        _gallery->AddNiche(niche, PositionOf(*dto));
        // A newly created niche keeps its own size; a saved one takes the recorded scale.
        if (!dto->IsCreated)
            niche->Resize(dto->Scale);
        break;
    }
    // Throws before ItemLoadedEvent, so listeners do not hear of an item of an unhandled type.
    default: throw engine::NotImplemented();
    }
    // Raised for items that found no slot as well; the report to the repository follows after the
    // listeners have run.
    ItemLoadedEvent.Raise(item, dto);
    if (!isPlaced)
        _backendRepository.ReportItemNotPlaced(item);
}

bool GalleryController::PlaceInSlot(Ref<IGalleryItemForSlot> item, const GalleryItemApiDto& dto) {
    const Ref<IGalleryItemSlot> slot = GetSlotForItem(item, dto);
    // Set before the slot is checked, so an item that is turned away still stands at its recorded
    // position.
    item->SetPosition(PositionOf(dto), true);
    item->RecalculateWorldBounds();
    // The first to claim a single slot has it. Kept records are saved last, so they never push out a later choice.
    if (!slot || (slot->SlotType() != GalleryItemSlotType::Multiple && !slot->IsEmpty()))
        return false;

    // The slot may move the item as it takes it in. In the case below only x is put back; y and z
    // stay as the slot left them.
    slot->AddItem(item);
    // The floor pushes its items inside its ends. With a guessed width, that would pile up, and then save, all that
    // stands in the bought spaces.
    if (!_isWidthKnown && slot == _gallery->FloorSlot())
        item->SetPosition({PositionOf(dto).x, item->Position().y, item->Position().z}, true);
    return true;
}

// Without a parent id the item belongs to the floor. A parent that is not among the placed objects
// gives null, which PlaceInSlot treats as not placed, so containers have to be in the room before
// their contents.
Ref<IGalleryItemSlot> GalleryController::GetSlotForItem(Ref<IGalleryItem> galleryItem,
                                                        const GalleryItemApiDto& itemDto) const {
    if (!itemDto.ParentId || itemDto.ParentId->empty())
        return _gallery->FloorSlot();
    // For a saved item the pivot is added to find the slot: position (2, 1, 0) with pivot (0, 0.5,
    // 0) asks for the slot at (2, 1.5, 0). A created item's position is used as it is.
    for (const Ref<IGalleryItem>& object : Objects())
        if (object->Id() == *itemDto.ParentId)
            return object->GetSlot(itemDto.IsCreated ? PositionOf(itemDto)
                                                     : PositionOf(itemDto) + galleryItem->Pivot());
    return nullptr;
}

void GalleryController::OnStyleLoaded(GalleryItemApiDtoPtr dto, TexturePtr texture) {
    if (!dto)
        return;
    // A record without properties counts as None and ends in the exception below, before
    // StyleLoadedEvent.
    switch (dto->GalleryItemProperties ? dto->GalleryItemProperties->Type : GalleryItemType::None) {
    case GalleryItemType::WallStyle: SetupWallStyle(GalleryWallStyle(*dto), texture); break;
    case GalleryItemType::FloorStyle: SetupFloorStyle(GalleryFloorStyle(*dto), texture); break;
    case GalleryItemType::BackgroundStyle: SetupBackgroundStyle(GalleryBackground(*dto), texture); break;
    default: throw engine::NotImplemented();
    }
    StyleLoadedEvent.Raise(dto);
}

void GalleryController::SetupWallStyle(GalleryWallStyle style, TexturePtr texture) {
    // The color is read before the style is moved into _wallStyle on the next line.
    _gallery->SetupWallStyle(std::move(texture), style.Color());
    _wallStyle = std::move(style);
}

void GalleryController::SetupFloorStyle(GalleryFloorStyle style, TexturePtr texture) {
    _gallery->SetupFloorStyle(std::move(texture));
    _floorStyle = std::move(style);
}

void GalleryController::SetupBackgroundStyle(GalleryBackground inventoryRoomStyle, TexturePtr texture) {
    _gallery->SetupBackgroundStyle(std::move(texture));
    _background = std::move(inventoryRoomStyle);
}

// Sorting covers the items placed at the time of the call, so it belongs after the last of them
// has been placed.
void GalleryController::GalleryReady() {
    GalleryItemList items = GetAllGalleryItems();
    GalleryReadyEvent.Raise(GalleryUtility::SetupSortingLayer(items, _galleryConfig.SortingOrderMin));
}

// Each object is followed by the contents of its slots, then come graffiti, niches and floor
// items. A shelf with two sneakers, one graffiti and one floor item give five entries in that
// order. An item that was refused by its slot is not in the list.
GalleryItemList GalleryController::GetAllGalleryItems() const {
    GalleryItemList items;
    const auto append = [&items](const auto& more) { items.insert(items.end(), more.begin(), more.end()); };
    for (const Ref<IGalleryItem>& object : Objects()) {
        items.push_back(object);
        for (const Ref<IGalleryItemSlot>& slot : object->Slots())
            append(slot->Items());
    }
    append(Graffities());
    append(Niches());
    append(FloorItems());
    return items;
}

// Lists the placed items first, then those styles that have been loaded, the background among
// them.
std::vector<std::string> GalleryController::GetAllGalleryItemsId() const {
    std::vector<std::string> ids;
    for (const Ref<IGalleryItem>& item : GetAllGalleryItems())
        ids.push_back(item->Id());
    if (_wallStyle)
        ids.push_back(_wallStyle->Id);
    if (_floorStyle)
        ids.push_back(_floorStyle->Id);
    if (_background)
        ids.push_back(_background->Id);
    return ids;
}

// The set drops repeats while the vector keeps the order of first appearance: a, b, a gives a, b.
// Graffiti and the background are left out.
std::vector<std::string> GalleryController::GetAllGalleryItemsTemplatesId() const {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    const auto add = [&](const std::string& id) {
        if (seen.insert(id).second)
            ids.push_back(id);
    };
    for (const Ref<IGalleryItem>& item : GetAllGalleryItems())
        if (item->ItemType() != GalleryItemType::Graffiti)
            add(item->TemplateId());
    if (_wallStyle)
        add(_wallStyle->TemplateId);
    if (_floorStyle)
        add(_floorStyle->TemplateId);
    return ids;
}

std::map<std::string, int> GalleryController::GetGalleryItemsForCategories() const {
    std::map<std::string, int> counts;
    for (const Ref<IGalleryItem>& item : GetAllGalleryItems()) {
        // Sneakers with a parent share two fixed categories; those without one count under their
        // own CategoryId, like other items. Two NFT sneakers on a shelf and one without a parent
        // give 2 for the NFT category and 1 for the third one's own.
        if (item->ItemType() == GalleryItemType::Sneakers && !item->ParentId().empty())
            ++counts[item->IsNft() ? NftSneakerCategoryName : SneakerCategoryName];
        else if (item->ItemType() != GalleryItemType::Graffiti)
            ++counts[item->CategoryId()];
    }
    // Wall and floor styles add one each to their category; the background is not counted.
    if (_wallStyle)
        ++counts[_wallStyle->CategoryId];
    if (_floorStyle)
        ++counts[_floorStyle->CategoryId];
    return counts;
}

} // namespace velmora
