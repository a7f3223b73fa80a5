/*
 * Names the stored fields of the object templates for engine::Fields, base fields first, and
 * finishes a sneaker's figures. Four of those figures pass through float members, which OnLoaded
 * then writes into the stats as text.
 */
#include "data/catalogue/templates.h"

#include "engine/text/format.h"

namespace velmora {

void StorageObjectTemplate::Describe(engine::Fields& f) {
    StorageTemplateWith::Describe(f);
    f("_placementType", _placementType)("_pivot", _pivot)("_templateBounds", _templateBounds);
}

void StorageObjectTemplateContainer::Describe(engine::Fields& f) {
    StorageObjectTemplate::Describe(f);
    // Required, unlike the plain calls: the class does not fix a container's kind, and the
    // member's zero default says nothing about it.
    f.Required("_type", _type);
}

void StorageObjectTemplateGraffiti::Describe(engine::Fields& f) {
    StorageObjectTemplate::Describe(f);
    f("_minScale", _minScale)("_maxScale", _maxScale);
}

void StorageObjectTemplateWindow::Describe(engine::Fields& f) {
    StorageObjectTemplate::Describe(f);
    f("_maskSpriteReference", _maskSpriteReference);
}

void StorageItemTemplateSneaker::Describe(engine::Fields& f) {
    StorageObjectTemplate::Describe(f);
    f("_conditionInt", _conditionInt)("_grip", _grip)("_comfort", _comfort)("_protection", _protection);
    f("_defaultBonus", _defaultBonus)("_velmora", _stats.Velmora)("_laces", _stats.Laces)("_logo", _stats.Logo);
    f("_power", _stats.Power)("_upper", _stats.Upper)("_maxBoostRate", _maxBoostRate);
    f("_durability", _stats.Durability)("_tier", _tier)("_maxRepairCount", _stats.MaxRepairCount);
    f("_unverifiedEarn", _stats.UnverifiedEarn)("_repairCount", _stats.RepairCount)("_story", _stats.Story);
}

// Has to run after Describe has filled the four floats; run earlier, it would write the text of
// their zero defaults.
void StorageItemTemplateSneaker::OnLoaded() {
    _stats.Grip = engine::FloatText(_grip);
    _stats.Comfort = engine::FloatText(_comfort);
    _stats.Protection = engine::FloatText(_protection);
    _stats.DefaultBonus = engine::FloatText(_defaultBonus);
}

} // namespace velmora
