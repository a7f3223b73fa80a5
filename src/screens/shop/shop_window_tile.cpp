/*
 * Shows one gallery in the shop list and reports its buy button together with that gallery.
 * SetData stores the gallery and its id, which the press and the snapshot lookup rely on;
 * SetupSnapshot may follow much later, when the picture has been read. The other setters write
 * straight through to the widgets and keep no copy.
 */
#include "screens/shop/shop_window_tile.h"

#include "engine/canvas/button.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(GalleryShopWindowTileActor);

void GalleryShopWindowTileActor::Describe(engine::Fields& f) {
    f("_buyButton", _buyButton)("_buyButtonTitle", _buyButtonTitle)("_description", _description);
    f("_preview", _preview)("_title", _title);
    // May be unbound, so SetupSnapshot checks it before use.
    f.Optional("_previewAspectRatioFitter", _previewAspectRatioFitter);
}

const std::string& GalleryShopWindowTileActor::BuyButtonTitle() const {
    return _buyButtonTitle->GetText();
}
void GalleryShopWindowTileActor::SetBuyButtonTitle(std::string title) {
    _buyButtonTitle->SetText(std::move(title));
}
const std::string& GalleryShopWindowTileActor::Description() const {
    return _description->GetText();
}
void GalleryShopWindowTileActor::SetDescription(std::string description) {
    _description->SetText(std::move(description));
}
const engine::SpritePtr& GalleryShopWindowTileActor::Preview() const {
    return _preview->Sprite();
}
void GalleryShopWindowTileActor::SetPreview(engine::SpritePtr preview) {
    _preview->SetSprite(std::move(preview));
}
const std::string& GalleryShopWindowTileActor::Title() const {
    return _title->GetText();
}
void GalleryShopWindowTileActor::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

// Null data is accepted and empties the id. The id is read from _data, since the parameter has
// already been moved from.
void GalleryShopWindowTileActor::SetData(GalleryDataPtr data) {
    _data = std::move(data);
    _id = _data ? _data->Id : std::string();
}

void GalleryShopWindowTileActor::SetupSnapshot(engine::TexturePtr texture) {
    if (!texture) {
        _preview->Owner().SetActive(false);
        return;
    }
    // The height check avoids a division by zero. A picture of 1600 by 800 gives a ratio of 2.
    // This has to precede the sprite's creation, which moves the texture away.
    if (_previewAspectRatioFitter && texture->Height() > 0)
        _previewAspectRatioFitter->SetAspectRatio(static_cast<float>(texture->Width()) /
                                                  static_cast<float>(texture->Height()));
    _preview->SetSprite(engine::Sprite::Create(std::move(texture), engine::Vector2{0.5f, 0.5f}));
    // Brings the preview back if an earlier call without a picture hid it.
    _preview->Owner().SetActive(true);
}

void GalleryShopWindowTileActor::OnEnable() {
    // Reads _data at the press and not at the hooking, so a SetData made after the tile was
    // enabled still counts.
    _buyButton->ClickEvent.Add(this, [this] { BuyButtonClicked.Raise(_data); });
}

void GalleryShopWindowTileActor::OnDisable() {
    _buyButton->ClickEvent.RemoveAll(this);
}

} // namespace velmora
