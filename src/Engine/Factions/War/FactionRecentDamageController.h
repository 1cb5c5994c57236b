#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;
class UnitClass;
enum class DamageDirectType;

// Turns hits and losses into recent damage. Opinion and war follow at the faction's next check.
namespace FactionRecentDamageController {
// Damage from no faction, or from the damaged faction itself, is ignored.
void HandleDamageFromSource(Faction& damagedFaction, float damage, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                            DamageDirectType damageDirectType);
float CalculateDamageFromLostUnit(const UnitClass& unitClass);
float CalculateDamageFromLostPerson();
}  // namespace FactionRecentDamageController
