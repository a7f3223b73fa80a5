/*
 * Plain records that carry texts, button lists and a few switches to the popups. The confirmation
 * records share one template, instantiated with a result enum for each kind of dialog, so a button
 * of one kind can't be put into the list of another. `Describe` isn't virtual here: a derived
 * record that adds authored fields declares its own, which hides the base's and therefore has to
 * call it.
 */
#pragma once

#include "engine/serial/fields.h"

#include <memory>
#include <string>
#include <vector>

// What the dialogs and overlays are opened with. The settings hold their texts.

namespace velmora {

namespace engine {
// A declaration is enough for the `shared_ptr` below, and spares the includers the texture header.
class Texture;
}

struct BaseVelmoraPopupData {
    std::string Title, Description;

    void Describe(engine::Fields& f) { f("Title", Title)("Description", Description); }
};

template <class ButtonType>
struct BaseConfirmationPopupButtonData {
    // Starts as the enum's first value: `Canceled` for two of the enums below, `Closed` for the
    // closable one.
    ButtonType Type{};
    std::string Title;

    void Describe(engine::Fields& f) { f("Type", Type)("Title", Title); }
};

template <class ButtonType>
struct BaseConfirmationPopupData : BaseVelmoraPopupData {
    std::vector<BaseConfirmationPopupButtonData<ButtonType>> ButtonsTitles;

    void Describe(engine::Fields& f) {
        BaseVelmoraPopupData::Describe(f);
        f("ButtonsTitles", ButtonsTitles);
    }
};

enum class ConfirmationPopupResultType { Canceled, Confirmed };
enum class ClosableConfirmationPopupResultType { Closed, Canceled, Confirmed };
enum class ConfirmationBadgePopupResultType { Canceled, Confirmed };

struct ConfirmationPopupData : BaseConfirmationPopupData<ConfirmationPopupResultType> {};
struct ClosableConfirmationPopupData : BaseConfirmationPopupData<ClosableConfirmationPopupResultType> {};

/// The opener fills in these two, on its copy of the authored record.
struct ConfirmationBadgePopupData : BaseConfirmationPopupData<ConfirmationBadgePopupResultType> {
    // Neither this nor the pivot is passed to `Fields`: the inherited `Describe` knows only the
    // title, the description and the buttons.
    std::shared_ptr<engine::Texture> Snapshot;
    /// Where the avatar stands, as a fraction of the snapshot's width.
    float SnapshotAvatarPivot = 0;
};

struct InformationPopupData : BaseVelmoraPopupData {
    std::string LoadingTitle, ErrorTitle, SuccessTitle;

    void Describe(engine::Fields& f) {
        BaseVelmoraPopupData::Describe(f);
        f("LoadingTitle", LoadingTitle)("ErrorTitle", ErrorTitle)("SuccessTitle", SuccessTitle);
    }
};

struct GalleryGuidesPopupData {
    std::string PlaceObjectDescription, TapAndHoldDescription, BackpackDescription, SnapshotDescription;

    void Describe(engine::Fields& f) {
        f("PlaceObjectDescription", PlaceObjectDescription)("TapAndHoldDescription", TapAndHoldDescription);
        f("BackpackDescription", BackpackDescription)("SnapshotDescription", SnapshotDescription);
    }
};

struct RotatePhoneData {
    std::string Title;
    /// Not shown: the overlay keeps its authored description.
    std::string Description;
    bool EnableDiscard = false;
    /// Opaque in place of translucent.
    bool BlackBackground = false;

    // A full copy, strings included, so a caller can change the flags without touching the shared
    // settings, which are handed out as const.
    RotatePhoneData Clone() const { return *this; }

    void Describe(engine::Fields& f) {
        f("Title", Title)("Description", Description);
        f("EnableDiscard", EnableDiscard)("BlackBackground", BlackBackground);
    }
};

struct GalleryErrorWindowData {
    std::string Title, Description, TryAgainButtonTitle;

    void Describe(engine::Fields& f) {
        f("Title", Title)("Description", Description)("TryAgainButtonTitle", TryAgainButtonTitle);
    }
};

} // namespace velmora
