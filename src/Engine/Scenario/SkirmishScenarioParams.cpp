/*
 * Registers a skirmish line-up with the schema and works out what it is worth. A team's combat
 * rating is the sum over its ships, each rated by its custom variant when it has one and by its
 * class otherwise.
 */
#include "Engine/Scenario/SkirmishScenarioParams.h"

#include "Engine/Combat/CombatRatingHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE_RECORD(SkirmishTeamParamsItem) { schema.Fields(REQUIRED(unitClass)); }
DESCRIBE_RECORD(SkirmishTeamParams) { schema.Fields(FIELD(ShipItems), FIELD(TeamColor)); }
DESCRIBE(SkirmishScenarioParams) { schema.Fields(FIELD(Teams)); }

// Without a variant, unitClass must be set, both here and in GetSaleCost.
float SkirmishTeamParamsItem::GetCombatRating() const {
    return customUnitVariant ? CombatRatingHelper::CalculateCustomVariantCombatRating(*customUnitVariant)
                             : unitClass->CombatRating;
}

int SkirmishTeamParamsItem::GetSaleCost() const {
    return customUnitVariant ? CustomUnitVariantHelper::CalculateMoneyValue(*customUnitVariant) : unitClass->SaleCost;
}

float SkirmishTeamParams::GetCombatRating() const {
    float total = 0;
    for (const SkirmishTeamParamsItem& item : ShipItems) total += item.GetCombatRating();
    return total;
}
