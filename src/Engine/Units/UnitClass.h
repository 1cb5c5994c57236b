/*
 * Holds the shared data of one kind of unit, with defaults that describe a plain frigate-hulled
 * ship, and the queries derived from it. Individual units refer to this definition, while
 * UnitPrefab is the template they are spawned from and DisplayData says how large they appear. Two
 * descriptions of a ship's role stand side by side: the ShipPurposes list with its strategies, and
 * the Purpose booleans. The small station tests build on one another, so a change to IsTurret also
 * shifts StationPurposeRequiresDefence and IsMinorStation.
 */
#pragma once

#include "Common/Factions/FactionStrategy.h"
#include "Common/Units/ShipHullType.h"
#include "Common/Units/ShipType.h"
#include "Common/Units/StationPurpose.h"
#include "Common/Units/UnitPurpose.h"
#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class ComponentBay;
class EngineEconomySettings;
class EngineKVO;
class Faction;
class PlanetClass;
class Sector;
class Sprite;
class Unit;
class UnitCargoLoadout;
class UnitClassDisplayData;
class UnitDebris;
class UnitSeries;

// How well a ship class serves one of the faction AI's strategies.
struct ShipPurposeItem {
    RECORD(ShipPurposeItem);

    FactionStrategy factionStrategy = FactionStrategy::Unspecified;  // a single flag
    float Effectiveness = 1;
};

// The definition of a kind of unit: its template, costs, hull, handling and roles.
class UnitClass : public Component {
    COMPONENT(UnitClass, Component)

public:
    // Identity
    int UniqueID = 0;
    // Compared for equality in some tests and as a flag mask in ShowWithOwnershipColours, so a
    // class should hold a single kind.
    UnitType unitType = UnitType::Ship;
    ShipHullType HullType = ShipHullType::Frigate;
    ShipType shipType = ShipType::Normal;
    StationPurpose stationPurpose = StationPurpose::None;
    // Several queries accept null here and return an empty answer. A class listed among the
    // engine's debris classes must have one, since CreateDebris spawns from it directly.
    Ref<Unit> UnitPrefab;
    Ref<UnitClassDisplayData> DisplayData;
    // Optional. When set, its name is used by GetSeriesName and its non-blank texts take the place
    // of the class's own.
    Ref<UnitSeries> unitSeries;
    Ref<PlanetClass> planetClass;
    Ref<Faction> Manufacturer;
    // GetClassName does not read this directly but asks the template for the name.
    std::string className;
    std::string ShortClassName;
    std::string Description;
    std::string ShortDescription;

    // Hull and handling
    float maxHealth = 100;
    float Drag = 0.5f;
    float turnRate = 1;
    float TurnAcceleration = 90;  // degrees per second squared
    float DetectionRange = 1500;
    float CombatRating = 0;
    float AIMaxAttackDist = 400;
    float CaptureLikelihood = 0.05f;
    bool CanFireAt = true;
    bool IsPilottable = false;
    bool IsArmed = false;  // for units without equipment
    bool IsCivilian = false;
    bool IsFreighter = false;
    bool Legal = true;

    // Costs
    int BaseCost = 10000;  // the bare hull
    // Besides being a price, this sets how much loot a wreck yields: DrawLootQuantity divides it
    // by a setting for each cargo.
    int SaleCost = 20000;
    int RpCost = 0;
    int AICreditsReserve = 0;  // kept back by the owner for each one
    float RelativeShipSaleCost = 0;
    float RepairCostMultiplier = 0.5f;
    float ConstructionRateMultiplier = 1;

    // Roles
    std::vector<ShipPurposeItem> ShipPurposes;
    bool PurposeWarship = false;
    bool PurposeTrader = false;
    bool PurposeMiner = false;
    bool PurposeStealth = false;
    bool PurposePassengerTransport = false;
    bool PurposeCourier = false;
    bool PurposeEquipmentDealer = false;
    bool PurposeScout = false;
    bool CanTradeAtOwnStation = false;
    float AIBuildPreferenceMultiplierFudge = 1;

    // Services of a station
    bool GenerateMissions = false;
    bool HasRepairFacilities = false;
    float RepairFacilitiesCostMultiplier = 1;
    float PassengerGroupCountMultiplier = 1;

    // Where it may appear
    bool IsUsable = true;
    bool SeedInSandbox = true;
    bool AllowBuildByPlayer = true;
    bool ExcludeFromGodModeSpawn = false;
    bool ExcludeFromDeliverShipMission = false;

    UnitPurpose GetPurposes() const;
    bool HasStrategy(FactionStrategy strategy) const;
    float GetEffectivenessAtStrategy(FactionStrategy strategy) const;
    // Looks at the station purpose alone and does not check unitType.
    bool IsTurret() const { return stationPurpose == StationPurpose::Defence; }
    // In effect a station whose purpose is Defence or Satellite.
    bool IsMinorStation() const { return unitType == UnitType::Station && !StationPurposeRequiresDefence(); }
    // True for every other purpose, including None. A ship left at the default None therefore
    // passes too, so callers that mean stations must test unitType, as IsMinorStation does.
    bool StationPurposeRequiresDefence() const { return !IsTurret() && stationPurpose != StationPurpose::Satellite; }
    bool IsBarebonesShip() const;
    bool HasComponentTrader() const;
    // Integer division drops the half: a cost of 5 gives 2, and a cost of 1 gives 0.
    int GetXpValue() const { return RpCost / 2; }
    Ref<UnitCargoLoadout> GetDefaultCargoLoadout() const;
    bool IsCargoClassCompatible(Ref<CargoClass> cargoClass) const;

    // Display
    bool GetApplyThumbnailHullColor() const;
    float GetShieldRingRadius() const;
    std::string GetActiveUnitClassName() const;
    bool ShowWithOwnershipColours() const;
    std::string GetSeriesName() const;
    std::string GetClassName(bool shortName = false) const;
    std::string GetClassAndSeriesName(bool shortName = false) const;
    const std::string& GetDescription() const;
    const std::string& GetShortDescriptionElseLong() const;
    Ref<Sprite> GetRenderSprite() const;
    Ref<Sprite> GetIconSprite() const;
    Ref<Sprite> GetThumbnailIconSprite() const;

    // Worth and remains
    int CalculateHullValue(float healthPoints, const EngineEconomySettings& economySettings) const;
    int CalculateDefaultHullValue(const EngineEconomySettings& economySettings) const;
    int DrawLootQuantity(size_t lootableCargoIndex) const;  // into the game settings' lootable cargo
    // Not const, because the debris keeps a mutable reference to this class. Returns null when no
    // scrap or wreck class is configured.
    Ref<UnitDebris> CreateDebris(EngineKVO& engine, Sector& sector, Vector3 sectorPosition);

    // Logs what is wrong with the class and its template.
    void Validate() const;
    // x & (x - 1) clears the lowest set bit, so nothing remains if there was only one: 8 & 7 is 0,
    // while 12 & 11 leaves 8. For 0 the subtraction wraps around, which is well defined for
    // unsigned values.
    static bool IsPowerOfTwo(uint64_t x) { return (x & (x - 1)) == 0; }  // 0 counts

private:
    void ValidateNestedUnits() const;
    void ValidateDamageCollider() const;
    void ValidateIncorrectAmmo() const;
    void ValidatePurposes() const;
    void ValidateComponentBays(const std::vector<Ref<ComponentBay>>& bays) const;
    void ValidateShip(const std::vector<Ref<ComponentBay>>& bays) const;
    void ValidateStation(const std::vector<Ref<ComponentBay>>& bays) const;
    void ValidateActiveUnit() const;
};
