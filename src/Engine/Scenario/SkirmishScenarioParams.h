#pragma once

#include "Platform/Scene/Component.h"

class CustomUnitVariant;
class UnitClass;

// One ship of a skirmish team: a stock class, or a variant that the player designed, which takes precedence.
struct SkirmishTeamParamsItem {
    RECORD(SkirmishTeamParamsItem);

    Ref<UnitClass> unitClass;
    std::shared_ptr<CustomUnitVariant> customUnitVariant;

    float GetCombatRating() const;
    int GetSaleCost() const;
};

struct SkirmishTeamParams {
    RECORD(SkirmishTeamParams);

    std::vector<SkirmishTeamParamsItem> ShipItems;
    Colour TeamColor = {1, 1, 1, 1};

    float GetCombatRating() const;
};

// A ready-made line-up for a skirmish.
class SkirmishScenarioParams : public Component {
    COMPONENT(SkirmishScenarioParams, Component)

public:
    std::vector<SkirmishTeamParams> Teams;
};
