#pragma once

#include <functional>

#include "Platform/Scene/Ref.h"

class ComponentBase;
class ComponentBay;
class Faction;
class ModdedUnitSeederSettings;
class Unit;

// Refits ships and stations with better equipment than their class comes with, and loads their launchers.
namespace ModdedUnitSeeder {
bool ShouldModUnit(const Unit& unit);  // never containers, nor units being built or taken apart
bool ShouldModUnitRandomly(Unit& unit, const ModdedUnitSeederSettings& settings);
void ModUnit(Unit& unit, const ModdedUnitSeederSettings& settings);
void AddUnitEquipment(Unit& unit, const ModdedUnitSeederSettings& settings, float maxEquipmentUsage);
// Each launcher gets its class's loadout once, each item scaled by a fresh draw and capped by the room left within
// that share of the hold.
void LoadLaunchers(Unit& unit, float maxEquipmentUsage, const std::function<float()>& drawMultiplier);
Ref<ComponentBase> ModUnitBayForFaction(Unit& unit, ComponentBay& bay, bool allowDowngrade, Faction& faction,
                                        int availableCredits);
}  // namespace ModdedUnitSeeder
