/*
 * Lists the fields of the settings records to `engine::Fields`, one `Describe` for each record, so
 * a nested record brings its own keys along. A field is named either through `f.Required` or
 * through a plain `f(...)`. Apart from the repository section, each required field starts out
 * null, zero or empty in the header, so it has no value to fall back on.
 */
#include "core/settings/settings_data.h"

#include "engine/render/sprite.h"

namespace velmora {

void FadedSpinerSettings::Describe(engine::Fields& f) {
    // Zero until read, so the loop has a length only if the data gives one.
    f.Required("SpinerLoopDuration", SpinerLoopDuration);
    f("Duration", Duration);
}

void CommonAnimationSettings::Describe(engine::Fields& f) {
    f("FadedSpiner", FadedSpiner);
    f("FastDuration", FastDuration);
    f("NormalDuration", NormalDuration);
    f("SlowDuration", SlowDuration);
    f("PanelDuration", PanelDuration);
    f("PopupDuration", PopupDuration);
    f("TooltipShowingDuration", TooltipShowingDuration);
}

void ErrorConnectionSettings::Describe(engine::Fields& f) {
    f("Description", Description);
    f("Title", Title);
    f("TryAgainTitle", TryAgainTitle);
}

void CommonSettings::Describe(engine::Fields& f) {
    f("ErrorConnection", ErrorConnection);
}

void CameraSettings::Describe(engine::Fields& f) {
    f("EndRoomIntend", EndRoomIntend);
}

// Only the sneaker size is optional here. In `GalleryInventorySettings` the base size is optional
// as well.
void GalleryShopItemsInfo::Describe(engine::Fields& f) {
    f("SneakerCellSize", SneakerCellSize);
    f.Required("BaseCellSize", BaseCellSize);
    f.Required("ColumnCount", ColumnCount);
}

void GalleryInventorySettings::Describe(engine::Fields& f) {
    f("ScrollBarValueForLoading", ScrollBarValueForLoading);
    f("TilesPageSize", TilesPageSize);
    // Passed on as a `shared_ptr` to a sprite, whose full type this source includes because the
    // settings header only declares it.
    f("PlaceHolderSprite", PlaceHolderSprite);
    f("PrewarmItemsStep", PrewarmItemsStep);
    f("PrewarmItemsStepsCount", PrewarmItemsStepsCount);
    f("SneakerCellSize", SneakerCellSize);
    f("BaseCellSize", BaseCellSize);
    f("PanelDuration", PanelDuration);
    f("RotatePhoneBlackScreen", RotatePhoneBlackScreen);
    f("MaxBoostRateNft", MaxBoostRateNft);
    f("DurabilityNft", DurabilityNft);
    f("MaxBoostRate", MaxBoostRate);
    f("Durability", Durability);
    f("TryAgainTitle", TryAgainTitle);
    f("TryAgainButtonTitle", TryAgainButtonTitle);
    f("EmptyBackpackTitle", EmptyBackpackTitle);
    f("EmptyBackpackDescription", EmptyBackpackDescription);
    f("BackpackLoadingTitle", BackpackLoadingTitle);
    f("ScrollBarValueForJumpBack", ScrollBarValueForJumpBack);
}

void GalleryTooltipsSettings::Describe(engine::Fields& f) {
    f("GuidesData", GuidesData);
    f("SnapshotData", SnapshotData);
    f("GraffitiData", GraffitiData);
    f("NicheStretchData", NicheStretchData);
    f("ScaleRoomData", ScaleRoomData);
    f("SwitchingGalleriesData", SwitchingGalleriesData);
    f("IntroduceTooltipData", IntroduceTooltipData);
    f("LockRotationTooltip", LockRotationTooltip);
}

// The popup, tooltip and window records take their inner keys from their own `Describe`. The two
// error windows share one type, so only the outer key tells them apart.
void GallerySettings::Describe(engine::Fields& f) {
    f("Camera", Camera);
    f("RotatePhone", RotatePhone);
    f("GalleryShopPreviewItemsInfo", GalleryShopPreviewItemsInfo);
    f("Backpack", Backpack);
    f("AddWallConfirmationPopupData", AddWallConfirmationPopupData);
    f("ExitFromGalleryClosableConfirmationPopupData", ExitFromGalleryClosableConfirmationPopupData);
    f("SnapshotSetInformationPopupData", SnapshotSetInformationPopupData);
    f("Tooltips", Tooltips);
    f("AddWallShowThresoldEvent", AddWallShowThresoldEvent);
    f("GalleryErrorWindowData", GalleryErrorWindowData);
    f("ServerErrorWindowData", ServerErrorWindowData);
}

void ChooseGalleryTooltipsSettings::Describe(engine::Fields& f) {
    f.Required("Introduction", Introduction);
}

void ChooseGallerySettings::Describe(engine::Fields& f) {
    f("TileScaleFactor", TileScaleFactor);
    f("RotatePhone", RotatePhone);
    f("ResetGalleryConfirmationBadgePopupData", ResetGalleryConfirmationBadgePopupData);
    f("ShowedAnchorMin", ShowedAnchorMin);
    f("ShowedAnchorMax", ShowedAnchorMax);
    f("Tooltips", Tooltips);
}

void RepositorySettings::Describe(engine::Fields& f) {
    // The page size starts at 0 and the sort empty, so both must come from the data, while
    // `ItemsType` has an initial text of its own.
    f.Required("PageSize", PageSize);
    f("SneakerStatuses", SneakerStatuses);
    f.Required("ItemsSort", ItemsSort);
    f("ItemsType", ItemsType);
}

void SettingsData::Describe(engine::Fields& f) {
    // The first three are pointers that `SettingsService` dereferences directly, so they have to
    // be required. `Common` is handed out as a pointer that may be null, so it can stay optional.
    f.Required("CommonAnimationSettings", CommonAnimationSettings);
    f.Required("GallerySettings", GallerySettings);
    f.Required("ChooseGallerySettings", ChooseGallerySettings);
    f.Required("RepositorySettings", RepositorySettings);
    f("Common", Common);
}

} // namespace velmora
