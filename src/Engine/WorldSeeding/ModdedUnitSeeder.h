#pragma once

#include <functional>
#include <vector>

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class ComponentBase;
class ComponentBay;
class ComponentClass;
class Faction;
class ModdedUnitSeederSettings;
class Unit;
class UnitComponentHolder;
struct BayCompatibleComponents;

// Refits ships and stations with other equipment than their class comes with, and loads their launchers. As a
// layer it refits part of a new universe; its static operations serve whoever makes or upgrades a unit later.
class ModdedUnitSeeder : public Component, public ISeedingLayer {
    COMPONENT(ModdedUnitSeeder, Component)

public:
    Ref<ModdedUnitSeederSettings> ModdedUnitSettings;  // taken from the seed settings when the layer runs

    void SeedLayer(WorldBase& world) override;

    static bool ShouldModUnit(const Unit& unit);  // never containers, nor units being built or taken apart
    static bool ShouldModUnitRandomly(Unit& unit, const ModdedUnitSeederSettings& settings);
    static void ModUnit(Unit& unit, const ModdedUnitSeederSettings& settings);
    // Throws out the equipment in the hold, refits, then loads the launchers afresh.
    static void ModUnitAndChangeEquipment(const ModdedUnitSeederSettings& settings, Unit& unit,
                                          float maxEquipmentUsage);
    static void AddUnitEquipment(Unit& unit, const ModdedUnitSeederSettings& settings, float maxEquipmentUsage);
    // Each launcher gets its class's loadout once, each item scaled by a fresh draw and capped by the room left within
    // that share of the hold.
    static void LoadLaunchers(Unit& unit, float maxEquipmentUsage, const std::function<float()>& drawMultiplier);
    static bool ShouldModComponentBayRandomly(const ComponentBay& bay, const ModdedUnitSeederSettings& settings);
    static void ModUnitBaySimple(Unit& unit, ComponentBay& bay, bool allowDowngrade);
    // Buys the faction an upgrade for the bay within its credits; none when nothing fits the purse.
    static Ref<ComponentBase> ModUnitBayForFaction(Unit& unit, ComponentBay& bay, bool allowDowngrade, Faction& faction,
                                                   int availableCredits);

    // The candidates for a bay, in the order of its compatible list. Refilled by every bay decision.
    static void PopulateComponentClassCache(const Unit& unit, const ComponentBay& bay,
                                            const BayCompatibleComponents& compatible, bool allowDowngrade,
                                            std::optional<int> availableCredits = {});

    static int GetUpgradeCost(const Unit& unit, const ComponentBay& bay,
                              const ComponentClass& componentClass);  // may be negative
    static bool CanAffordUpgrade(const Unit& unit, const ComponentBay& bay, const ComponentClass& componentClass,
                                 int availableCredits, int& upgradeCost);

    static bool IsDowngrade(const ComponentClass* installed, const ComponentClass* replacement);
    static bool IsUpgradeSingleMissileWeapon(const ComponentBay& bay, const ComponentClass& replacement);
    static bool CanAddPointDefenceTurret(const Unit& unit, const ComponentBay& bay, const ComponentClass& turretClass);
    static bool MustAddPointDefenceTurret(const Unit& unit, const ComponentBay& bay, const ComponentClass& turretClass);
    static bool NewPointDefenceTurretSatisfiesCount(const UnitComponentHolder& components, const ComponentBay& bay,
                                                    const ComponentClass& turretClass);
    static bool IsComponentClassMissileLauncher(const ComponentClass& componentClass);
    static bool UnitHasNonMissileLaserOrProjectileWeapons(const Unit& unit);

private:
    static const BayCompatibleComponents* FindCompatibleComponents(const Unit& unit, const ComponentBay& bay);
    static void Install(Unit& unit, ComponentBay& bay, ComponentClass& componentClass);
    void ModUnits(const std::vector<Ref<Unit>>& units, float probability);

    static inline std::vector<Ref<ComponentClass>> componentClassCache;
};
