/*
 * Answers questions about a kind of unit from three sources: the class's own fields, the template
 * in UnitPrefab, and the running game reached through EngineKVO. Names, bays and the default cargo
 * come from the template, descriptions come from the series first, and strategy flags and sprites
 * come from the engine. CreateDebris is the one method here that changes the scene: it draws a
 * scrap quantity from the lost ship's sale cost, spawns a random wreck and links it back to this
 * class. The loot lists in GameSettings are read by a shared index, so they have to stay parallel.
 */
#include "Engine/Units/UnitClass.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/Units/Spawning/UnitCargoLoadout.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE_RECORD(ShipPurposeItem) { schema.Fields(FIELD(factionStrategy), FIELD(Effectiveness)); }

// Lists every public data member declared in the header. A member added there becomes part of the
// schema only when it is named here as well.
DESCRIBE(UnitClass) {
    schema.Fields(FIELD(UniqueID), FIELD(unitType), FIELD(HullType), FIELD(shipType), FIELD(stationPurpose),
                  FIELD(UnitPrefab), FIELD(DisplayData), FIELD(unitSeries), FIELD(planetClass), FIELD(Manufacturer),
                  FIELD(className), FIELD(ShortClassName), FIELD(Description), FIELD(ShortDescription),
                  FIELD(maxHealth), FIELD(Drag), FIELD(turnRate), FIELD(TurnAcceleration), FIELD(DetectionRange),
                  FIELD(CombatRating), FIELD(AIMaxAttackDist), FIELD(CaptureLikelihood), FIELD(CanFireAt),
                  FIELD(IsPilottable), FIELD(IsArmed), FIELD(IsCivilian), FIELD(IsFreighter), FIELD(Legal),
                  FIELD(BaseCost), FIELD(SaleCost), FIELD(RpCost), FIELD(AICreditsReserve), FIELD(RelativeShipSaleCost),
                  FIELD(RepairCostMultiplier), FIELD(ConstructionRateMultiplier), FIELD(ShipPurposes),
                  FIELD(PurposeWarship), FIELD(PurposeTrader), FIELD(PurposeMiner), FIELD(PurposeStealth),
                  FIELD(PurposePassengerTransport), FIELD(PurposeCourier), FIELD(PurposeEquipmentDealer),
                  FIELD(PurposeScout), FIELD(CanTradeAtOwnStation), FIELD(AIBuildPreferenceMultiplierFudge),
                  FIELD(GenerateMissions), FIELD(HasRepairFacilities), FIELD(RepairFacilitiesCostMultiplier),
                  FIELD(PassengerGroupCountMultiplier), FIELD(IsUsable), FIELD(SeedInSandbox),
                  FIELD(AllowBuildByPlayer), FIELD(ExcludeFromGodModeSpawn), FIELD(ExcludeFromDeliverShipMission));
}

// Folds the eight separate booleans into one flag set. A class with PurposeMiner and PurposeTrader
// set gives Miner | Trader, and one with none set gives None.
UnitPurpose UnitClass::GetPurposes() const {
    const auto flag = [](bool isSet, UnitPurpose purpose) { return isSet ? purpose : UnitPurpose::None; };
    using enum UnitPurpose;
    return flag(PurposeWarship, Warship) | flag(PurposeMiner, Miner) | flag(PurposeTrader, Trader) |
           flag(PurposePassengerTransport, PassengerTransport) | flag(PurposeCourier, Courier) |
           flag(PurposeStealth, Stealth) | flag(PurposeEquipmentDealer, EquipmentDealer) | flag(PurposeScout, Scout);
}

// Asks the engine for the class's strategy flags instead of walking ShipPurposes, so it can be
// called only while an EngineKVO instance exists. One shared flag is enough for true.
bool UnitClass::HasStrategy(FactionStrategy strategy) const {
    return HasAny(EngineKVO::Instance()->GetUnitClassShipStrategyFlags(*this), strategy);
}

float UnitClass::GetEffectivenessAtStrategy(FactionStrategy strategy) const {
    return EngineKVO::Instance()->GetUnitClassEffectivenessAtStrategy(*this, strategy);
}

// A ship counts as barebones when its template carries no class name of its own. Without a
// template the answer is false, not true.
bool UnitClass::IsBarebonesShip() const {
    return unitType == UnitType::Ship && UnitPrefab && UnitPrefab->ClassName.empty();
}

bool UnitClass::HasComponentTrader() const { return UnitPrefab && UnitPrefab->HasComponentTrader(); }

// A loadout on the template wins over the profile attached to this class. Without a template the
// result is null even if a profile is present.
Ref<UnitCargoLoadout> UnitClass::GetDefaultCargoLoadout() const {
    if (!UnitPrefab) return {};
    if (const Ref<UnitCargoLoadout> own = UnitPrefab->GetComponent<UnitCargoLoadout>()) return own;
    const Ref<UnitCargoLoadoutProfile> profile = GetComponent<UnitCargoLoadoutProfile>();
    return profile ? profile->CargoLoadout : nullptr;
}

// Compatible means that the template has a bay whose initial component is a projectile turret able
// to fire a projectile using this cargo as ammunition. Bays that start empty or with another kind
// of component do not count.
bool UnitClass::IsCargoClassCompatible(Ref<CargoClass> cargoClass) const {
    if (!UnitPrefab || !cargoClass) return false;
    return std::ranges::any_of(UnitPrefab->GetComponentsInChildren<ComponentBay>(), [&](Ref<ComponentBay> bay) {
        const Ref<ProjectileTurretClass> launcher = bay->InitialComponentClass.As<ProjectileTurretClass>();
        return launcher && std::ranges::any_of(launcher->CompatibleProjectiles, [&](Ref<ProjectileClass> projectile) {
                   return projectile->AmmoClass == cargoClass;
               });
    });
}

bool UnitClass::GetApplyThumbnailHullColor() const { return DisplayData->ApplyThumbnailHullColor; }

// UnitExtensions also uses this radius for docking and spacing distances, so a class without
// display data is treated there as a point.
float UnitClass::GetShieldRingRadius() const { return DisplayData ? DisplayData->Radius : 0; }

std::string UnitClass::GetActiveUnitClassName() const { return DisplayData ? DisplayData->ActiveUnitClassName : ""; }

bool UnitClass::ShowWithOwnershipColours() const {
    // Unit types combine as flags, so one mask test covers the three kinds.
    return HasAny(unitType, UnitType::Ship | UnitType::Station | UnitType::Cargo);
}

std::string UnitClass::GetSeriesName() const { return unitSeries ? unitSeries->Name : UnitPrefab->ClassName; }

std::string UnitClass::GetClassName(bool shortName) const { return UnitPrefab->GetClassName(shortName); }

std::string UnitClass::GetClassAndSeriesName(bool shortName) const {
    return UnitPrefab ? UnitPrefab->GetClassAndSeriesName(shortName) : "";
}

// The series text replaces the class's own unless it is blank. The returned reference points into
// the series or into this class, so copy it if it must outlive them.
const std::string& UnitClass::GetDescription() const {
    return unitSeries && !Strings::IsBlank(unitSeries->Description) ? unitSeries->Description : Description;
}

// Anything from the series goes before the class's own text: even the long series description is
// chosen over a short description written for this class. The result can still be blank if no text
// was filled in.
const std::string& UnitClass::GetShortDescriptionElseLong() const {
    if (unitSeries && !Strings::IsBlank(unitSeries->ShortDescription)) return unitSeries->ShortDescription;
    if (unitSeries && !Strings::IsBlank(unitSeries->Description)) return unitSeries->Description;
    return Strings::IsBlank(ShortDescription) ? Description : ShortDescription;
}

// The sprites are the running game's: none between two scenes, while no game runs.
Ref<Sprite> UnitClass::GetRenderSprite() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources->GetUnitClassRenderSpriteOrDefault(*this) : Ref<Sprite>();
}

Ref<Sprite> UnitClass::GetIconSprite() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources->GetUnitClassIconSpriteOrDefault(*this) : Ref<Sprite>();
}

Ref<Sprite> UnitClass::GetThumbnailIconSprite() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources->GetUnitClassThumbnailIconSpriteOrDefault(*this) : Ref<Sprite>();
}

// With 0.3 per hull point, 101 health points give 30.3, which is rounded to 30.
int UnitClass::CalculateHullValue(float healthPoints, const EngineEconomySettings& economySettings) const {
    return RoundToInt(economySettings.HullValuePerHullPoint * healthPoints);
}

int UnitClass::CalculateDefaultHullValue(const EngineEconomySettings& economySettings) const {
    return CalculateHullValue(maxHealth, economySettings);
}

// Draws between a floor set by the ship's value and a capped ceiling. With a sale cost of 20000,
// divisor 3000, minimum 5, multiplier 1.5 and maximum 10, low is 7, high is min(11, 10) = 10, and
// the draw runs from 7 to 10.
int UnitClass::DrawLootQuantity(size_t lootableCargoIndex) const {
    const GameSettings& settings = GameSettings::Current();
    const int forValue =
        CeilToInt(static_cast<float>(SaleCost) / settings.LootableCargoShipValueDivisors.at(lootableCargoIndex));
    const int low = std::max(forValue, settings.LootableCargoMinValues.at(lootableCargoIndex));
    const int high = std::min(CeilToInt(settings.LootableCargoMaxMultiplier * static_cast<float>(low)),
                              settings.LootableCargoMaxValues.at(lootableCargoIndex));
    // The maximum wins when it lies below low: with low 7 and high 4 the range shrinks to 4 alone.
    // Adding 1 keeps high itself within the draw.
    return Random::Range(std::min(low, high), high + 1);
}

Ref<UnitDebris> UnitClass::CreateDebris(EngineKVO& engine, Sector& sector, Vector3 sectorPosition) {
    const std::vector<Ref<CargoClass>>& salvage = GameSettings::Current().LootableCargoClasses;
    const auto scrap = std::ranges::find(salvage, engine.ScrapMetalCargoClass);
    // Both lookups are settled before anything is spawned, so a null result leaves the sector
    // untouched.
    if (scrap == salvage.end() || engine.DebrisUnitClasses.empty()) return {};

    // The position in the salvage list doubles as the index into the divisors, minimums and
    // maximums. The quantity follows the sale cost of the lost ship, not that of the wreck class
    // picked next.
    const int scrapQuantity = DrawLootQuantity(scrap - salvage.begin());
    const Ref<UnitClass> wreckClass = CollectionExtensions::GetRandom(engine.DebrisUnitClasses);
    Unit& wreck = Unit::SpawnAdrift(*wreckClass->UnitPrefab, sector, sectorPosition);
    const Ref<UnitDebris> debris = wreck.GetComponent<UnitDebris>();
    debris->RelatedUnitClass = this;
    wreck.SetSector(sector);
    debris->Expires = true;
    debris->ScrapQuantity = scrapQuantity;
    // Builds the name from RelatedUnitClass and writes it through the unit pointer that
    // UnitDebris::Init sets, so both must be in place by now.
    debris->UpdateName();
    return debris;
}
