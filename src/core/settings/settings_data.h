/*
 * Groups the authored settings in a tree with `SettingsData` at its root. The initializers give
 * the value a field has before `Describe` is run, and the definitions in the source file tell
 * which fields the data must supply. `SettingsService` hands the sections out by const reference,
 * or as a pointer for the one that may be missing, so readers see the loaded records themselves
 * and not copies.
 */
#pragma once

#include "core/settings/popup_data.h"
#include "core/settings/tooltip_data.h"
#include "engine/base/math.h"

#include <memory>
#include <string>

// The tuning values and the texts that belong to no view, as authored in assets/config/settings.json and the files that
// it names. Durations are in seconds.

namespace velmora {

namespace engine {
// Enough for the `shared_ptr` in `GalleryInventorySettings`; code that uses the sprite needs its
// full header.
class Sprite;
}

struct FadedSpinerSettings {
    float SpinerLoopDuration = 0;
    /// Of the overlay's fade.
    float Duration = 0;

    void Describe(engine::Fields& f);
};

struct CommonAnimationSettings {
    FadedSpinerSettings FadedSpiner;
    float FastDuration = 0.25f;
    float NormalDuration = 0.5f;
    float SlowDuration = 1;
    float PanelDuration = 0.25f;
    float PopupDuration = 0.25f;
    float TooltipShowingDuration = 2;

    void Describe(engine::Fields& f);
};

struct ErrorConnectionSettings {
    std::string Description, Title, TryAgainTitle;

    void Describe(engine::Fields& f);
};

struct CommonSettings {
    ErrorConnectionSettings ErrorConnection;

    void Describe(engine::Fields& f);
};

struct CameraSettings {
    float EndRoomIntend = 0.05f;

    void Describe(engine::Fields& f);
};

struct GalleryShopItemsInfo {
    engine::Vector2 SneakerCellSize{}, BaseCellSize{};
    int ColumnCount = 0;

    void Describe(engine::Fields& f);
};

// With a prewarm step of 5 and 4 steps, each pool would get 20 cells. Both start at 0, so the
// product stays 0 unless the data sets the two of them.
struct GalleryInventorySettings {
    float ScrollBarValueForLoading = 0.1f;
    int TilesPageSize = 10;
    std::shared_ptr<engine::Sprite> PlaceHolderSprite;
    /// Each pool of cells is filled with the product of these two while the gallery loads.
    int PrewarmItemsStep = 0, PrewarmItemsStepsCount = 0;
    engine::Vector2 SneakerCellSize{}, BaseCellSize{};
    float PanelDuration = 0.5f;
    bool RotatePhoneBlackScreen = false;
    // Markup, with the item's value for "{0}".
    std::string MaxBoostRateNft = R"(<sprite name="GUI_IC_Durability_Small" color=#ffffff> {0})";
    // The raw string lets the tag keep its quotes unescaped. With a value of 7, "{0}" gives way to
    // it and the text ends in a space and 7.
    std::string DurabilityNft = R"(<sprite name="GUI_IC_Durability_Small" color=#ffffff> {0})";
    std::string MaxBoostRate = R"(<sprite name="GUI_IC_Rate_Small" color=#4A4A4A> {0})";
    std::string Durability = R"(<sprite name="GUI_IC_Durability_Small" color=#4A4A4A> {0})";
    std::string TryAgainTitle, TryAgainButtonTitle;
    std::string EmptyBackpackTitle = "Your backpack is empty now";
    std::string EmptyBackpackDescription = "You have no items here";
    std::string BackpackLoadingTitle = "Sneakers";
    float ScrollBarValueForJumpBack = 0.9f;

    void Describe(engine::Fields& f);
};

struct GalleryTooltipsSettings {
    GalleryGuidesPopupData GuidesData;
    BaseTutorialTooltipData SnapshotData, GraffitiData, NicheStretchData, ScaleRoomData, SwitchingGalleriesData;
    GalleryIntroduceTooltipData IntroduceTooltipData;
    LockRotationTooltipData LockRotationTooltip;

    void Describe(engine::Fields& f);
};

struct GallerySettings {
    CameraSettings Camera;
    RotatePhoneData RotatePhone;
    GalleryShopItemsInfo GalleryShopPreviewItemsInfo;
    GalleryInventorySettings Backpack;
    ConfirmationPopupData AddWallConfirmationPopupData;
    ClosableConfirmationPopupData ExitFromGalleryClosableConfirmationPopupData;
    InformationPopupData SnapshotSetInformationPopupData;
    GalleryTooltipsSettings Tooltips;
    /// From 0 to 1.
    float AddWallShowThresoldEvent = 0.2f;
    // The type is qualified because the first member takes the type's own name, which would
    // otherwise mean two things within the struct.
    velmora::GalleryErrorWindowData GalleryErrorWindowData, ServerErrorWindowData;

    void Describe(engine::Fields& f);
};

struct ChooseGalleryTooltipsSettings {
    // `GetData` on it needs a prior `Init`. That call is possible even through a const reference
    // to these settings, as const doesn't reach through a `shared_ptr`.
    std::shared_ptr<ChooseGalleryTooltipsConfig> Introduction;

    void Describe(engine::Fields& f);
};

struct ChooseGallerySettings {
    float TileScaleFactor = 0.87586f;
    RotatePhoneData RotatePhone;
    ConfirmationBadgePopupData ResetGalleryConfirmationBadgePopupData;
    // The initial anchors span the whole range from 0 to 1 on both axes.
    engine::Vector2 ShowedAnchorMin{0, 0}, ShowedAnchorMax{1, 1};
    ChooseGalleryTooltipsSettings Tooltips;

    void Describe(engine::Fields& f);
};

/// For the queries of the catalogue.
struct RepositorySettings {
    int PageSize = 0;
    std::string SneakerStatuses;
    std::string ItemsSort;
    std::string ItemsType = "GALLERY";

    void Describe(engine::Fields& f);
};

struct SettingsData {
    // Null until the data is read. The sections live at least as long as this record keeps its
    // pointers, which is why `SettingsService` can return plain references while it holds the
    // record.
    std::shared_ptr<velmora::CommonAnimationSettings> CommonAnimationSettings;
    std::shared_ptr<velmora::GallerySettings> GallerySettings;
    std::shared_ptr<velmora::ChooseGallerySettings> ChooseGallerySettings;
    // Held by value, so unlike its neighbours it is never null.
    velmora::RepositorySettings RepositorySettings;
    /// The only section that may be missing.
    std::shared_ptr<CommonSettings> Common;

    void Describe(engine::Fields& f);
};

} // namespace velmora
