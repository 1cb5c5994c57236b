#pragma once

#include "Platform/Scene/Ref.h"

class ComponentBase;
class Faction;
class Unit;

// Prices and carries out repairs at a station. The repairer owns the station, and the repaired faction pays.
namespace RepairHelper {

int GetHullRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                      const Unit& repairedUnit);
int GetComponentRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                           const ComponentBase& component);
int GetAllComponentsRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                               const Unit& repairedUnit);
int GetCostToRechargeShield(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                            const Unit& repairedUnit);
int GetCostToRechargeShield(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, float damageShieldPoints);
int GetCostToRepairAllDamage(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                             const Unit& repairedUnit);
int ApplyMarkup(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, float cost);

void RepairAll(Ref<Faction> repairerFaction, Faction& repairedFaction, Unit& repairedUnit, Unit& location);
void RestoreFully(Unit& unit);  // hull, equipment and shields, at no charge

}  // namespace RepairHelper
