/*
 * Builds the ship entries of a skirmish line-up and the pools they can be drawn from. An entry
 * pairs a class with an optional custom variant; where there is a variant, it decides both the
 * rating and the name. The pool functions return parameter items, stock ships first, which
 * FromSkirmishTeamParamsItem turns into entries. Entries are held by shared pointer, so Clone
 * makes a separate entry whose class and variant are still shared.
 */
#include "UI/Screens/Skirmish/SkirmishShipItem.h"

#include "Common/Factions/FactionStrategy.h"
#include "Engine/Application/GameController.h"
#include "Engine/Combat/CombatRatingHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Units/UnitClass.h"

std::shared_ptr<SkirmishShipItem> SkirmishShipItem::FromUnitClass(Ref<::UnitClass> unitClass, bool isPlayer) {
    return std::make_shared<SkirmishShipItem>(SkirmishShipItem{unitClass, nullptr, isPlayer});
}

std::shared_ptr<SkirmishShipItem> SkirmishShipItem::FromCustomVariant(std::shared_ptr<CustomUnitVariant> variant,
                                                                      bool isPlayer) {
    // Read before the variant is moved into the new item. The variant must not be null, since it
    // is dereferenced here.
    const Ref<::UnitClass> unitClass = variant->unitClass;
    return std::make_shared<SkirmishShipItem>(SkirmishShipItem{unitClass, std::move(variant), isPlayer});
}

std::shared_ptr<SkirmishShipItem> SkirmishShipItem::FromSkirmishTeamParamsItem(const SkirmishTeamParamsItem& item,
                                                                               bool isPlayer) {
    return std::make_shared<SkirmishShipItem>(SkirmishShipItem{item.unitClass, item.customUnitVariant, isPlayer});
}

// The copy points at the same class and variant, so only the entry itself is new. The player flag
// is dropped even when the source has it.
std::shared_ptr<SkirmishShipItem> SkirmishShipItem::Clone() const {
    return std::make_shared<SkirmishShipItem>(SkirmishShipItem{UnitClass, CustomVariant, false});
}

float SkirmishShipItem::GetCombatRating() const {
    // The rating is worked out anew on each call for a variant, while a stock class just supplies
    // its stored figure. An entry with neither rates 0.
    if (CustomVariant) return CombatRatingHelper::CalculateCustomVariantCombatRating(*CustomVariant);
    return UnitClass ? UnitClass->CombatRating : 0;
}

std::string SkirmishShipItem::GetClassAndSeriesName() const {
    if (CustomVariant) return CustomVariant->GetFullName();
    return UnitClass ? UnitClass->GetClassAndSeriesName(false) : "";
}

namespace SkirmishHelper {

std::vector<Ref<UnitClass>> GetAvailableVanillaShips() {
    std::vector<Ref<UnitClass>> ships;
    for (const Ref<UnitClass>& unitClass : GameController::Instance()->GetLoadedUnitClasses()) {
        // A class must pass all four tests before its roles are looked at.
        if (!unitClass->IsPilottable || !unitClass->IsUsable || !unitClass->IsArmed || unitClass->IsBarebonesShip())
            continue;
        // One role above the threshold is enough: 0.05 for War and 0.3 for Scout gets in, while
        // exactly 0.1 for both stays out.
        if (unitClass->GetEffectivenessAtStrategy(FactionStrategy::War) > 0.1f ||
            unitClass->GetEffectivenessAtStrategy(FactionStrategy::Scout) > 0.1f)
            ships.push_back(unitClass);
    }
    return ships;
}

namespace {

SkirmishTeamParamsItem Entry(Ref<UnitClass> unitClass, std::shared_ptr<CustomUnitVariant> variant) {
    SkirmishTeamParamsItem item;
    item.unitClass = unitClass;
    item.customUnitVariant = std::move(variant);
    return item;
}

std::vector<SkirmishTeamParamsItem> VanillaItems() {
    std::vector<SkirmishTeamParamsItem> items;
    for (const Ref<UnitClass>& unitClass : GetAvailableVanillaShips()) items.push_back(Entry(unitClass, nullptr));
    return items;
}

}  // namespace

std::vector<SkirmishTeamParamsItem> GetAvailableShips(
    bool includeCustomVariants, const std::vector<std::shared_ptr<CustomUnitVariant>>* loadedCustomUnitVariants) {
    std::vector<SkirmishTeamParamsItem> items = VanillaItems();
    // A null list counts as having no variants, so the caller still gets the stock ships.
    if (!includeCustomVariants || !loadedCustomUnitVariants) return items;
    for (const auto& variant : *loadedCustomUnitVariants) {
        // Variants rated 0 or less are left out. Stock ships are not tested for their rating.
        if (CombatRatingHelper::CalculateCustomVariantCombatRating(*variant) > 0)
            items.push_back(Entry(variant->unitClass, variant));
    }
    return items;
}

// Unlike GetAvailableShips, this applies no rating test, so a variant rated 0 is listed here and
// missing there.
std::vector<SkirmishTeamParamsItem> GetAvailableShipsIncludingCustomVariants(
    const std::vector<std::shared_ptr<CustomUnitVariant>>& loadedCustomUnitVariants) {
    std::vector<SkirmishTeamParamsItem> items = VanillaItems();
    for (const auto& variant : loadedCustomUnitVariants) items.push_back(Entry(variant->unitClass, variant));
    return items;
}

}  // namespace SkirmishHelper
