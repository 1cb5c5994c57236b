#pragma once

#include "Math/Colour.h"
#include "Platform/Scene/Ref.h"

class UnitClass;
struct CustomUnitVariant;
struct SkirmishTeamParamsItem;

// One ship of a skirmish team: a stock class, or the player's variant of it.
struct SkirmishShipItem {
    Ref<::UnitClass> UnitClass;
    std::shared_ptr<CustomUnitVariant> CustomVariant;  // none for a stock ship
    bool IsPlayer = false;                             // the ship the player flies

    static std::shared_ptr<SkirmishShipItem> FromUnitClass(Ref<::UnitClass> unitClass, bool isPlayer);
    static std::shared_ptr<SkirmishShipItem> FromCustomVariant(std::shared_ptr<CustomUnitVariant> variant,
                                                               bool isPlayer);
    static std::shared_ptr<SkirmishShipItem> FromSkirmishTeamParamsItem(const SkirmishTeamParamsItem& item,
                                                                        bool isPlayer);
    std::shared_ptr<SkirmishShipItem> Clone() const;  // not the player's
    float GetCombatRating() const;
    std::string GetClassAndSeriesName() const;
};

using SkirmishShip = std::shared_ptr<SkirmishShipItem>;

// One team of a skirmish line-up. Team 0 is the player's.
struct SkirmishTeam {
    std::vector<SkirmishShip> Ships;
    std::string TeamName;
    int TeamIndex = 0;
    Colour TeamColor = Colour::White;
};

// The ships that a skirmish may be fought with.
namespace SkirmishHelper {

std::vector<Ref<UnitClass>> GetAvailableVanillaShips();
std::vector<SkirmishTeamParamsItem> GetAvailableShips(
    bool includeCustomVariants, const std::vector<std::shared_ptr<CustomUnitVariant>>* loadedCustomUnitVariants);
std::vector<SkirmishTeamParamsItem> GetAvailableShipsIncludingCustomVariants(
    const std::vector<std::shared_ptr<CustomUnitVariant>>& loadedCustomUnitVariants);

}  // namespace SkirmishHelper
