/*
 * Records of tooltip texts, plus a small lookup for those of the gallery choice.
 * `ChooseGalleryTooltipsConfig` is filled through `Describe`, then indexed by `Init`, and from
 * then on `GetData` answers from that index.
 */
#pragma once

#include "engine/serial/fields.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// What the tutorial tooltips are opened with. The settings hold their texts.

namespace velmora {

struct BaseTutorialTooltipData {
    std::string Title;

    void Describe(engine::Fields& f) { f("Title", Title); }
};

struct GalleryIntroduceTooltipData {
    std::string Title, Description, ButtonTitle;

    void Describe(engine::Fields& f) { f("Title", Title)("Description", Description)("ButtonTitle", ButtonTitle); }
};

struct LockRotationTooltipData {
    std::string Title, Description, IconTitle, IconSwitcherTitle, StepByStepTitle, GotItTitle;

    void Describe(engine::Fields& f) {
        f("Title", Title)("Description", Description)("IconTitle", IconTitle)("IconSwitcherTitle", IconSwitcherTitle);
        f("StepByStepTitle", StepByStepTitle)("GotItTitle", GotItTitle);
    }
};

struct TooltipPage {
    // The description comes first, unlike in the records above that have both, so a braced list
    // such as {"a", "b"} sets the description to "a".
    std::string Description, Title;

    void Describe(engine::Fields& f) { f("Description", Description)("Title", Title); }
};

enum class ChooseGalleryTooltipType { FirstTooltip };

struct ChooseGalleryTooltipData {
    std::vector<TooltipPage> Pages;
    ChooseGalleryTooltipType Type{};

    void Describe(engine::Fields& f) { f("Pages", Pages)("Type", Type); }
};

// Carries the type alone and has no `Describe`, so it isn't a record that `Fields` can fill.
struct ChooseGalleryTooltipTypeData {
    ChooseGalleryTooltipType Type{};
};

class ChooseGalleryTooltipsConfig {
public:
    /// `GetData` finds nothing before this.
    void Init() { _tooltips = {{_chooseGalleryTooltipData.Type, _chooseGalleryTooltipData}}; }

    // Searches the copies made by `Init`. The reference must not be kept across another `Init`,
    // which replaces the map's contents, nor beyond the life of this object.
    const ChooseGalleryTooltipData& GetData(ChooseGalleryTooltipType type) const {
        const auto tooltip = _tooltips.find(type);
        if (tooltip == _tooltips.end())
            throw std::out_of_range("Couldn't find data for type: " + engine::EnumName(type));
        return tooltip->second;
    }

    void Describe(engine::Fields& f) { f("_chooseGalleryTooltipData", _chooseGalleryTooltipData); }

private:
    // The only member that is described. `Init` copies it under its own `Type`, so a later change
    // to it shows only after another `Init`.
    ChooseGalleryTooltipData _chooseGalleryTooltipData;
    std::map<ChooseGalleryTooltipType, ChooseGalleryTooltipData> _tooltips;
};

} // namespace velmora
