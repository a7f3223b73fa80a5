/*
 * Shows one gallery as a page of the carousel: its name, its picture cropped around the avatar,
 * and a settings button that reports the gallery's id. SetData has to come first, because the id,
 * the name and the crop's pivot are all taken from the data.
 */
#include "screens/chooser/choose_gallery_window_tile.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

namespace velmora {

VELMORA_COMPONENT(ChooseGalleryWindowWindowTileActor);

// For a 1000 x 800 picture and an aspect of 0.5 the crop is 400 wide. A pivot of 0.25 puts its
// left edge at 50; 0.875 would end at 1075, so the edge moves to 600; 0.125 would start at -75, so
// it becomes 0.
engine::Rect SnapshotCrop(float aspect, int width, int height, float avatarPivot) {
    const auto pictureWidth = static_cast<float>(width);
    const float crop = std::min(std::ceil(aspect * static_cast<float>(height)), pictureWidth);
    const float avatar = avatarPivot * pictureWidth;
    float left = std::floor(avatar - crop / 2);
    if (std::ceil(avatar + crop / 2) > pictureWidth)
        left = pictureWidth - crop;
    return {std::max(left, 0.0f), 0, crop, static_cast<float>(height)};
}

void ChooseGalleryWindowWindowTileActor::Describe(engine::Fields& f) {
    f("_background", _background)("_content", _content)("_name", _name)("_preview", _preview);
    f("_settings", _settings)("_tileButton", _tileButton);
}

const std::string& ChooseGalleryWindowWindowTileActor::Id() const {
    return _data->Id;
}

// Read from the label, so after SetName it can differ from the name in the data.
const std::string& ChooseGalleryWindowWindowTileActor::Name() const {
    return _name->GetText();
}

void ChooseGalleryWindowWindowTileActor::SetName(std::string name) {
    _name->SetText(std::move(name));
}

void ChooseGalleryWindowWindowTileActor::SetData(GalleryDataPtr data) {
    _data = std::move(data);
    SetName(_data->Name);
}

void ChooseGalleryWindowWindowTileActor::SetupSnapshot(engine::TexturePtr texture) {
    if (!texture) {
        _background->Owner().SetActive(true);
        _preview->Owner().SetActive(false);
        return;
    }
    const engine::Vector2 frame = _preview->RectTransform().Size();
    // A frame without height would divide by zero, so it counts as square.
    const float aspect = frame.y > 0 ? frame.x / frame.y : 1;
    // The texture's size is read here, before the next statement moves the pointer away.
    const engine::Rect crop = SnapshotCrop(aspect, texture->Width(), texture->Height(), _data->SnapshotAvatarPivot);
    _preview->SetSprite(engine::Sprite::Create(std::move(texture), crop));
    _background->Owner().SetActive(false);
    _preview->Owner().SetActive(true);
}

void ChooseGalleryWindowWindowTileActor::SetInteractable(bool active) {
    _settings->SetInteractable(active);
}

void ChooseGalleryWindowWindowTileActor::OnEnable() {
    _settings->ClickEvent.AddUnique(this, &ChooseGalleryWindowWindowTileActor::OnSettingsClicked);
}

void ChooseGalleryWindowWindowTileActor::OnDisable() {
    _settings->ClickEvent.Remove(this, &ChooseGalleryWindowWindowTileActor::OnSettingsClicked);
}

void ChooseGalleryWindowWindowTileActor::OnSettingsClicked() {
    ClickOnGallerySettingsEvent.Raise(_data->Id);
}

} // namespace velmora
