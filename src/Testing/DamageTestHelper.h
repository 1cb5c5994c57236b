#pragma once

class Unit;

// Damages and restores hulls, components and shields directly, without a fight. The full restore is the game's own
// free repair, RepairHelper::RestoreFully.
namespace DamageTestHelper {

void RestorePlayerUnitShieldAndHull();

void RestoreHull(Unit& unit);
void RestorePlayerUnitHull();
void DamageUnitHullSeverely(Unit& unit);  // to a tenth of what it has
void DamagePlayerUnitHullSeverely();

void RestoreComponentHealth(Unit& unit);
void RestorePlayerUnitComponentHealth();
void DamageUnitComponentsSeverely(Unit& unit);
void DamagePlayerComponentsSeverely();
void SetUnitRandomComponentHealth(Unit& unit);  // never 0
void SetRandomComponentHealth();
void SetUnitRandomHullHealth(Unit& unit);  // despite its name, the components' health; the hull stays

void SetUnitShieldRandomCharge(Unit& unit);
void SetPlayerShieldRandomCharge();
void DamageUnitShieldSeverely(Unit& unit);
void DamagePlayerShieldSeverely();
void Deplete(Unit& unit);

}  // namespace DamageTestHelper
