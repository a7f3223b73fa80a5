/*
 * Fills a pooled cell from a stack of items and manages the picture it borrows from the storage's
 * cache. SetData shows texts and a placeholder; UpdateIcon then starts a load that swaps in the
 * real picture. Both begin with ReleaseIcon, which gives back the held picture and marks a running
 * load as unwanted, so a cell holds one picture at most and a late result cannot overwrite newer
 * content.
 */
#include "screens/backpack/item_cell.h"

#include "core/settings/settings_service.h"
#include "data/backpack/backpack_storage.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/widgets/image_actor.h"

namespace velmora {

VELMORA_COMPONENT(BackpackWindowItemActor);

void BackpackWindowItemActor::Describe(engine::Fields& f) {
    f("_face", _face)("_title", _title)("_description", _description)("_tierText", _tierText);
    f("_iconActor", _iconActor)("_itemSelectButton", _itemSelectButton);
    f("_multipliesBack", _multipliesBack)("_counterPin", _counterPin)("_counterTitle", _counterTitle);
    f("_tryAgainHolder", _tryAgainHolder)("_tryAgainTitle", _tryAgainTitle);
    f("_tryAgainButton", _tryAgainButton)("_tryAgainButtonTitle", _tryAgainButtonTitle);
    _loader.Describe(f);
}

void BackpackWindowItemActor::OnCreate() {
    _itemSelectButton->ClickEvent.Add(this, &BackpackWindowItemActor::OnItemSelected);
    _tryAgainButton->ClickEvent.Add(this, [this] { TryAgainEvent.Raise(); });
}

void BackpackWindowItemActor::OnRectChanged() {
    // The scale is the cell's width over the face's authored width: a face 200 wide in a cell 100
    // wide is drawn at 0.5. Height plays no part.
    _face->SetLocalScale(engine::Vector3(TransformRect().Size().x / _face->Size().x));
}

void BackpackWindowItemActor::OnItemSelected() {
    // The event takes a copy: its handler may give this very cell another stack.
    if (_itemData)
        ItemSelectedEvent.Raise(*_itemData);
}

const std::string& BackpackWindowItemActor::Description() const {
    return _description->GetText();
}

void BackpackWindowItemActor::SetDescription(std::string description) {
    _description->SetText(std::move(description));
}

const SpriteSequencePtr& BackpackWindowItemActor::Icon() const {
    return _iconActor->Icon();
}

void BackpackWindowItemActor::SetIcon(SpriteSequencePtr icon) {
    _iconActor->SetIcon(std::move(icon));
}

const std::string& BackpackWindowItemActor::Title() const {
    return _title->GetText();
}

void BackpackWindowItemActor::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

void BackpackWindowItemActor::SetData(BackpackItemData data, const ISettingsService& settingsService, bool setScale) {
    // Comes first because it blanks a held picture; run later, it would wipe the placeholder set
    // below.
    ReleaseIcon();
    _itemData = std::move(data);
    // Taken from the member, since the parameter has been moved from. The reference relies on
    // _itemData staying unchanged until the end of this method.
    const IBackpackItem& item = *_itemData->FirstItem();
    const GalleryInventorySettings& settings = settingsService.Gallery().Backpack;

    _id = item.Id();
    SetTitle(item.Title());
    SetDescription(item.TitleDescription());
    _iconActor->SetType(engine::ImageType::Simple);
    SetIcon(SpriteSequence::FromSprite(settings.PlaceHolderSprite));
    _tierText->SetText(std::to_string(item.Tier()));
    _tryAgainTitle->SetText(settings.TryAgainTitle);
    _tryAgainButtonTitle->SetText(settings.TryAgainButtonTitle);
    Owner().RequireComponent<engine::Image>().SetPixelsPerUnitMultiplier(setScale ? 1 : 4);

    // A stack of one shows no number even with ShowCounter on; a stack of three shows "3". Both
    // parts are switched each time because the cell may have shown another stack before.
    const bool isCounted = ShowCounter && TotalCount() > 1;
    _multipliesBack->SetActive(isCounted);
    _counterPin->SetActive(isCounted);
    if (isCounted)
        _counterTitle->SetText(std::to_string(TotalCount()));
}

// Gives an empty address for an item without a variant. Sneaker cells override this with the image
// from their own figures.
std::string BackpackWindowItemActor::IconUrl() const {
    const InventoryVariantPtr variant = Data().FirstItem()->Variant();
    return variant ? variant->InventorySpriteLink() : std::string();
}

void BackpackWindowItemActor::UpdateIcon(IBackpackStorage& backpackStorage, float loaderSpeed,
                                         engine::CancellationToken token) {
    // Must run before the load starts: it cancels the previous load's source and installs a fresh
    // one, whose token the new load picks up.
    ReleaseIcon();
    ShowItemsLoader(loaderSpeed);
    LoadIconAsync(backpackStorage, std::move(token)).Forget();
}

engine::Task<> BackpackWindowItemActor::LoadIconAsync(engine::Ref<IBackpackStorage> storage,
                                                      engine::CancellationToken token) {
    // A picture that is no longer wanted is still awaited, and then released. Leaving early would strand it in the
    // cache, and releasing early would abort the download for the room, which may be waiting for the same one.
    const engine::CancellationToken unwanted = _iconCancellationTokenSource.Token();
    SpriteSequencePtr icon;
    try {
        icon = co_await storage->GetIcon(IconUrl(), token);
    } catch (...) {
        // A failure matters only while the picture is still wanted; otherwise it is swallowed and
        // icon stays null, which the check below allows for.
        if (!unwanted.IsCanceled())
            throw;
    }
    if (unwanted.IsCanceled()) {
        if (icon)
            storage->ReleaseIcon(icon->URL);
        co_return;
    }
    // From here the cell owns one hold, and it remembers the storage so that ReleaseIcon can
    // return the picture without being passed one.
    _iconStorage = storage;
    _heldIcon = icon;
    SetIcon(icon);
    HideItemsLoader();
}

void BackpackWindowItemActor::ReleaseIcon() {
    // The fresh source is in place before the old one is cancelled, so the cancellation reaches
    // only loads that have already started.
    std::exchange(_iconCancellationTokenSource, {}).Cancel();
    HideItemsLoader();
    // Emptying the member first makes a second call harmless: it finds no picture and returns, so
    // one hold is never given back twice. A placeholder is not held, and therefore stays visible.
    const SpriteSequencePtr icon = std::exchange(_heldIcon, nullptr);
    if (!icon)
        return;
    SetIcon(nullptr);
    // Emptying the cache has ended every hold; by now the address may stand for somebody else's picture.
    if (_iconStorage && !icon->FirstSprite()->Texture()->IsDestroyed())
        _iconStorage->ReleaseIcon(icon->URL);
}

} // namespace velmora
