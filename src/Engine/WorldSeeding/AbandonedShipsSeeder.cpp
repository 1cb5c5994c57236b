/*
 * Scatters derelict ships through the sectors of a universe while it is being seeded. SeedLayer
 * fetches the settings and hands them to SeedShips, which makes a limited number of tries per
 * sector; a try must win a random draw, find a class under the price cap, find a clear spot and
 * spawn the ship before its health is cut down. Security and fringe rating shape the odds of a
 * try, the price cap, the class weights and the hull health. The clearance test sees just the
 * ships and stations that already exist, so layers that place those must run earlier for the
 * distance to hold.
 */
#include "Engine/WorldSeeding/AbandonedShipsSeeder.h"

#include <cmath>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/GasClouds/GasCloudClass.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"
#include "Utils/RigObjectHelper.h"

// Lists each field of the settings class by hand, so a new setting has to be added here as well to
// become part of the schema.
DESCRIBE(AbandonedShipsSeederSettings) {
    schema.Fields(FIELD(SpawnInGasCloudClasses), FIELD(ProbabilityOfSpawnInGasCloud), FIELD(BaseProbability),
                  FIELD(LowSecurityProbability), FIELD(FringeSectorProbability), FIELD(MaxIterationsPerSector),
                  FIELD(MaxSectorSecurity), FIELD(MinShipHealth), FIELD(MaxShipHealth), FIELD(MinShipHealthPower),
                  FIELD(MaxShipHealthPower), FIELD(MinComponentHealth), FIELD(MaxComponentHealth),
                  FIELD(MinShieldHealth), FIELD(MaxShieldHealth), FIELD(ProbabilityOfShieldBeingUp),
                  FIELD(SmallShipFactor), FIELD(ProbabilityOfAllComponentsOff),
                  FIELD(ProbabilityOfIndividualComponentsOff), FIELD(MinDistanceFromOtherShipsAndStations));
}
// Registers no fields: Settings is filled in by SeedLayer on each run.
DESCRIBE(AbandonedShipsSeeder) {}

namespace {
// The price cap that GetMaxSaleCost blends toward as security rises; it applies in full at
// security 1.
constexpr float SecureSectorMaxSaleCost = 70000;
}

void AbandonedShipsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding abandoned ships...");
    // Replaces whatever the component held before. The world's seeder and its settings must be in
    // place by now, since both are followed without a check.
    Settings = world.Seeder->Settings->abandonedShipsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no abandoned ship settings", GetObject().GetName());
    SeedShips(*Settings);
}

void AbandonedShipsSeeder::SeedShips(const AbandonedShipsSeederSettings& settings) {
    const std::vector<Ref<UnitClass>> unitClasses = GetUnitClasses();
    // The dearest eligible class sets the scale for the price caps. With no eligible classes this
    // stays 0, the candidate list stays empty and each try ends without a ship.
    float maxValue = 0;
    for (const Ref<UnitClass>& unitClass : unitClasses)
        maxValue = std::max(maxValue, static_cast<float>(unitClass->SaleCost));
    std::vector<NewDerilectShipItem> candidates;
    candidates.reserve(40);
    // Walks a copy of the sector list, so the loop does not depend on the live list staying
    // unchanged while units are spawned.
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        const float probability = GetTryProbability(*sector, settings);
        if (probability <= 0) continue;
        // A try yields at most one ship and a failed one is not repeated, so
        // MaxIterationsPerSector is also the most derelicts a sector can get from one run.
        for (int attempt = 0; attempt < settings.MaxIterationsPerSector; ++attempt) {
            if (Random::Value() >= probability) continue;
            // The list is shared by all tries to save allocations. GetWeightedClassesNonAlloc only
            // appends, so without this clear the classes of earlier sectors, chosen under other
            // caps, would remain in the draw.
            candidates.clear();
            GetWeightedClassesNonAlloc(unitClasses, *sector, settings, candidates, maxValue);
            if (candidates.empty()) continue;
            const Ref<UnitClass> unitClass = CollectionExtensions::GetRandomWeighted(candidates).unitClass;
            if (!unitClass) continue;
            const Vector3 position = GetSectorPosition(*sector, settings, *unitClass);
            if (AnyShipsOrStationsNearPosition(*sector, position, settings.MinDistanceFromOtherShipsAndStations))
                continue;
            const Ref<Unit> unit = CreateAndSetupUnit(*unitClass, *sector, position, settings);
            if (!unit) continue;
            // Blends the power by fringe rating: with the defaults, rating 0 gives 2, rating 0.5
            // gives 2 - 1.5 * 0.5 = 1.25, and rating 1 gives 0.5. The clamp keeps it between the
            // two settings.
            const float power =
                settings.MaxShipHealthPower +
                (settings.MinShipHealthPower - settings.MaxShipHealthPower) * Clamp01(sector->GetFringeSectorRating());
            if (unit->GetDestructable())
                unit->GetDestructable()->SetHealthNormalized(
                    Maths::RandomFloatWithPower(settings.MinShipHealth, settings.MaxShipHealth, power));
            RandomizeComponentHealth(*unit, settings);
            RandomizeShieldHealth(*unit, settings);
        }
    }
}

std::vector<Ref<UnitClass>> AbandonedShipsSeeder::GetUnitClasses() {
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<UnitClass>& unitClass : GameController::Instance()->GetLoadedUnitClasses()) {
        // Null entries are dropped here, which lets SeedShips and the weighting dereference each
        // class unchecked.
        if (unitClass && unitClass->unitType == UnitType::Ship && unitClass->shipType == ShipType::Normal &&
            unitClass->IsUsable && unitClass->GetPurposes() != UnitPurpose::None)
            classes.push_back(unitClass);
    }
    return classes;
}

float AbandonedShipsSeeder::GetTryProbability(const Sector& sector, const AbandonedShipsSeederSettings& settings) {
    // A security equal to the limit already rules the sector out. Below it, with the default
    // rates, security 0.2 and fringe rating 0.5 give 0 + 0.8 * 0.15 + 0.5 * 0.15 = 0.195 per try.
    if (sector.SecurityLevel >= settings.MaxSectorSecurity) return 0;
    return settings.BaseProbability + (1 - sector.SecurityLevel) * settings.LowSecurityProbability +
           sector.GetFringeSectorRating() * settings.FringeSectorProbability;
}

float AbandonedShipsSeeder::GetMaxSaleCost(const Sector& sector, float maxShipMoneyValue) {
    // If the dearest class costs 1,000,000, a fringe rating of 0.5 makes the lawless cap 750,000.
    // Security 0.25 then has a root of 0.5, which moves the cap halfway to 70,000, at 410,000. The
    // root makes even slight security lower the cap noticeably, and the max keeps negative
    // security from giving NaN.
    const float lawless = Lerp(0.5f * maxShipMoneyValue, maxShipMoneyValue, Clamp01(sector.GetFringeSectorRating()));
    return Lerp(lawless, SecureSectorMaxSaleCost, Clamp01(std::sqrt(std::max(0.0f, sector.SecurityLevel))));
}

float AbandonedShipsSeeder::GetUnitClassWeight(const UnitClass& unitClass, const AbandonedShipsSeederSettings& settings,
                                               const Sector& sector) {
    // At adjusted security 0 the exponent is 0 and all classes weigh 1. At 0.5 with the default
    // factor the exponent is 2, so a class of relative cost 0 weighs 4 against 1 for a class of
    // relative cost 1.
    return std::pow(2 - unitClass.RelativeShipSaleCost, settings.SmallShipFactor * sector.GetAdjustedSecurityLevel01());
}

void AbandonedShipsSeeder::GetWeightedClassesNonAlloc(const std::vector<Ref<UnitClass>>& unitClasses,
                                                      const Sector& sector,
                                                      const AbandonedShipsSeederSettings& settings,
                                                      std::vector<NewDerilectShipItem>& list, float maxShipMoneyValue) {
    const float cap = GetMaxSaleCost(sector, maxShipMoneyValue);
    for (const Ref<UnitClass>& unitClass : unitClasses) {
        const auto cost = static_cast<float>(unitClass->SaleCost);
        // Classes without a price are left out. The cap itself is excluded too: at security 0 and
        // full fringe rating it equals the dearest class's cost, so that class does not qualify.
        if (cost > 0 && cost < cap) list.push_back({unitClass, GetUnitClassWeight(*unitClass, settings, sector)});
    }
}

Vector3 AbandonedShipsSeeder::GetSectorPosition(Sector& sector, const AbandonedShipsSeederSettings& settings,
                                                const UnitClass&) {
    std::vector<Ref<Unit>> clouds;
    for (const Ref<Unit>& unit : sector.GetUnitsByType(UnitType::GasCloud)) {
        const Ref<UnitGasCloud> cloud = unit->GetUnitGasCloud();
        if (cloud && std::ranges::find(settings.SpawnInGasCloudClasses, cloud->gasCloudClass) !=
                         settings.SpawnInGasCloudClasses.end())
            clouds.push_back(unit);
    }
    // The chance is drawn only when the sector has a cloud of a listed class; otherwise the ship
    // goes straight to the boundary. Either way the result is in sector coordinates.
    if (!clouds.empty() && Random::Value() < settings.ProbabilityOfSpawnInGasCloud)
        return UnitExtensions::GetRandomSectorPositionWithinRadius(*CollectionExtensions::GetRandom(clouds), 0.9f);
    return SectorExtensions::GetRandomSectorPositionAtBoundary(sector, 0.85f, 0.95f);
}

bool AbandonedShipsSeeder::AnyShipsOrStationsNearPosition(Sector& sector, Vector3 sectorPosition, float checkRadius) {
    // The physics query works in world coordinates, hence the conversion from the sector position.
    return sector.GetPhysicsSpace().CheckSphere(sector.ToWorldPosition(sectorPosition), checkRadius,
                                                GameController::Instance()->ShipsAndStationsMask);
}

Ref<Unit> AbandonedShipsSeeder::CreateAndSetupUnit(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition,
                                                   const AbandonedShipsSeederSettings& settings) {
    // An empty result means that the class has no prefab or the spawn failed; SeedShips then gives
    // up this try.
    if (!unitClass.UnitPrefab) return {};
    const Ref<Unit> unit =
        WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, sector, sectorPosition, false, false);
    if (!unit) return {};
    const Ref<ModdedUnitSeederSettings> modding = GameSettings::Current().ModdedUnitSettings;
    const bool mod = modding && ModdedUnitSeeder::ShouldModUnitRandomly(*unit, *modding);
    TransformExtensions::SetRandomLocalYRotation(unit->GetObject());
    if (mod) ModdedUnitSeeder::ModUnit(*unit, *modding);
    // Fetched after modding, so the power switches below act on the components the ship ends up
    // with. A ship without a holder is still a valid result.
    const Ref<UnitComponentHolder> components = unit->GetComponents();
    if (!components) return unit;
    // The two power draws add up. With the defaults a switchable component stays on only if both
    // miss, 0.25 * 0.5 = 0.125, so about seven in eight end up off.
    if (Random::Value() < settings.ProbabilityOfAllComponentsOff) {
        for (const Ref<ComponentBase>& component : components->GetUnitComponents())
            if (component->CanChangeUserPowered()) component->SetUserPowered(false);
    }
    for (const Ref<ComponentBase>& component : components->GetUnitComponents()) {
        if (Random::Value() < settings.ProbabilityOfIndividualComponentsOff && component->CanChangeUserPowered())
            component->SetUserPowered(false);
    }
    return unit;
}

void AbandonedShipsSeeder::RandomizeComponentHealth(Unit& unit, const AbandonedShipsSeederSettings& settings) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    if (!components) return;
    for (const Ref<ComponentBase>& component : components->GetUnitComponents())
        component->SetHealthNormalized(Random::Range(settings.MinComponentHealth, settings.MaxComponentHealth));
}

void AbandonedShipsSeeder::RandomizeShieldHealth(Unit& unit, const AbandonedShipsSeederSettings& settings) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    const Ref<ShieldComponent> shield = components ? components->shieldComponent : Ref<ShieldComponent>();
    if (!shield) return;
    // Both branches write to the facing, so no facing keeps the charge it was spawned with.
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing) {
        if (Random::Value() < settings.ProbabilityOfShieldBeingUp)
            shield->SetNormalizedShieldPoints(facing,
                                              Random::Range(settings.MinShieldHealth, settings.MaxShieldHealth));
        else
            shield->DepleteShield(facing);
    }
}
