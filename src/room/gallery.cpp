/*
 * Keeps one room's record values, size, look and contents, and passes changes on to the wall
 * section, floor slot, avatar and background. The width is held as whole grid cells: sizes,
 * section counts and added space all go through SetGridWidth, which then gives the same world
 * width to each part through SetupRoom. The background depends on two stored values, the camera
 * depth from SetupBackground and the view's half size from UpdateBackground, so it can be fitted
 * again whenever its picture changes.
 */
#include "room/gallery.h"

#include "engine/async/wait.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "model/gallery_utility.h"
#include "model/storage_gallery_data.h"

namespace velmora {

using engine::Ref;
using engine::TexturePtr;

VELMORA_COMPONENT(Gallery);

void Gallery::Init() {
    SetupDefaultStyles();
    _layerFloorNearWall->Setup(this);
    _containerFloor->Init();
    _containerFloor->SetupGalleryLayer(_layerFloorNearWall);
}

void Gallery::Init(const StorageGalleryData& data) {
    _id = data.Id;
    _ownerId = data.OwnerId;
    // A record without a template id is its own template: Id "a7" with an empty TemplateId gives
    // "a7".
    _templateId = data.TemplateId.empty() ? data.Id : data.TemplateId;
    _isEmpty = data.IsEmpty;
    _visibility = data.Visibility;
    _snapshotAvatarPivot = data.SnapshotAvatarPivot;
    _avatarPosition = data.AvatarPosition;
    _avatar->SetupPosition(_avatarPosition);
}

void Gallery::Clear() {
    _containerFloor->Clear();
    _items.DestroyAll();
    _layerFloorNearWall->Clear();
}

float Gallery::WorldWidth() const {
    return GalleryUtility::GridCellSize() * static_cast<float>(_gridWidth);
}

void Gallery::SetupGallerySize(float size) {
    SetGridWidth(size / GalleryUtility::GridCellSize());
}

// Only this call changes SectionsCount(); the other ways to resize leave it as it was.
void Gallery::SetupSectionCount(int sectionsCount) {
    _sectionsCount = sectionsCount;
    SetGridWidth(static_cast<double>(sectionsCount) * GalleryUtility::WallSectionGridWidth());
}

// The addition is cut to whole cells before it is summed, so small additions do not build up: with
// cells of 0.5, adding 0.4 twice adds nothing.
void Gallery::AddSpace(float additionalWidth, bool animate) {
    SetGridWidth(static_cast<double>(_gridWidth) +
                 engine::TruncateToInt(additionalWidth / GalleryUtility::GridCellSize()));
    // The sparks are placed by WorldWidth(), so they start after the width has grown.
    if (animate)
        StartParticles().Forget();
}

void Gallery::SetGridWidth(double cells) {
    _gridWidth = engine::TruncateToInt(cells);
    SetupRoom(WorldWidth());
}

// A direct call resizes the parts but leaves the grid width, and so WorldWidth(), unchanged.
void Gallery::SetupRoom(float worldWidth) {
    _room->Setup(worldWidth);
    FloorSlot()->SetupWidth(worldWidth);
    _avatar->SetupGalleryWidth(worldWidth);
}

engine::Task<> Gallery::StartParticles() {
    constexpr float Seconds = 7;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // The camera stands at a negative z, so its negated z is the depth of the plane z = 0: -10
    // gives 10.
    const float distance = -camera->Transform().LocalPosition().z;
    const float viewWidth =
        camera->ViewportToWorldPoint({1, 0, distance}).x - camera->ViewportToWorldPoint({0, 0, distance}).x;
    // Half a view left of the room's end, the middle of the view once the camera has reached that
    // end: a room of 20 and a view of 8 give x = 16.
    _addSpaceParticles->Transform().SetLocalPosition({WorldWidth() - viewWidth * 0.5f, 2, -7.5f});

    const auto emitters = _addSpaceParticles->GetComponentsInChildren<engine::ParticleEmitter>();
    for (const auto& emitter : emitters)
        emitter->Play();
    co_await engine::Delay(Seconds, _sparks.Token());
    for (const auto& emitter : emitters)
        emitter->Stop();
}

void Gallery::EndParticles() {
    _sparks.Cancel();
    // A canceled source stays canceled, so the next celebration needs a new one for its wait.
    _sparks = {};
    if (!_addSpaceParticles)
        return;
    for (const auto& emitter : _addSpaceParticles->GetComponentsInChildren<engine::ParticleEmitter>())
        emitter->Clear();
}

void Gallery::SetupDefaultStyles() {
    SetupWallStyle(nullptr, _defaultWallColor);
    SetupFloorStyle(nullptr);
    SetupBackgroundStyle(nullptr);
}

void Gallery::SetupWallStyle(TexturePtr texture, engine::Color color) {
    _room->SetupWallStyle(texture ? texture : _defaultWallTexture, color);
}

void Gallery::SetupFloorStyle(TexturePtr texture) {
    _room->SetupFloorStyle(texture ? texture : _defaultFloorTexture);
}

void Gallery::SetupBackgroundStyle(TexturePtr texture) {
    _backgroundRenderer->SetSprite(engine::Sprite::Create(texture ? texture : _defaultBackgroundTexture));
    // The new picture may have another size, so the scale is worked out again from the last known
    // view.
    UpdateBackground(_frustumHalfSize);
}

void Gallery::SetupBackground(engine::Transform& cameraTransform, float cameraPositionZ) {
    _cameraPositionZ = cameraPositionZ;
    _backgroundRenderer->Transform().SetParent(&cameraTransform, false);
    _backgroundRenderer->Transform().SetLocalPosition({0, 0, cameraPositionZ});
}

void Gallery::UpdateBackground(engine::Vector2 frustumHalfSize) {
    _frustumHalfSize = frustumHalfSize;
    if (!BackgroundSprite())
        return;
    // The larger ratio wins, so the picture may overhang but leaves no gap: a half size of (4, 3)
    // and a 2 by 3 sprite give ratios 4 and 2, so scale 4 and a picture of 8 by 12 over a view of
    // 8 by 6.
    const engine::Vector2 cover = 2.0f * frustumHalfSize / BackgroundSprite()->Size();
    const float scale = std::max(cover.x, cover.y);
    _backgroundRenderer->Transform().SetLocalScale({scale, scale, 0});
    _backgroundRenderer->Transform().SetLocalPosition({0, 0, _cameraPositionZ});
}

bool Gallery::HasAnyObjects() const {
    return !(Items().empty() && Objects().empty() && Niches().empty() && Graffities().empty() && FloorItems().empty());
}

// Searches the slots of the placed objects; the floor's own slot is not asked.
GalleryItemSlotList Gallery::GetSlotsForType(GalleryItemType type) const {
    GalleryItemSlotList slots;
    for (const Ref<IGalleryItem>& object : Objects())
        for (const Ref<IGalleryItemSlot>& slot : object->Slots())
            if (HasAll(slot->Mask(), type))
                slots.push_back(slot);
    return slots;
}

void Gallery::AddGraffiti(Ref<IGalleryGraffitiActor> graffiti, engine::Vector3 position) {
    _layerFloorNearWall->AddGraffiti(graffiti, position);
}

void Gallery::AddNiche(Ref<IGalleryNicheActor> niche, engine::Vector3 position) {
    _layerFloorNearWall->AddNiche(niche, position);
}

void Gallery::OnDestroy() {
    // The background hangs on the camera, not under the room, so it would outlive the room if it
    // were not destroyed here.
    if (_backgroundRenderer)
        _backgroundRenderer->Owner().Destroy();
}

void Gallery::Describe(engine::Fields& f) {
    f("_backgroundRenderer", _backgroundRenderer)("_avatar", _avatar)("_containerFloor", _containerFloor);
    // The default textures are required because the style setters fall back on them without a
    // further check.
    f.Required("_defaultBackgroundTexture", _defaultBackgroundTexture);
    f.Required("_defaultFloorTexture", _defaultFloorTexture).Required("_defaultWallTexture", _defaultWallTexture);
    f("_defaultWallColor", _defaultWallColor)("_itemsRoot", _itemsRoot)("_layerFloorNearWall", _layerFloorNearWall);
    f("_room", _room)("_addSpaceParticles", _addSpaceParticles);
}

} // namespace velmora
