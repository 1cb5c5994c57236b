#pragma once

#include "Platform/Scene/Ref.h"

class DestructableUnit;
class Faction;
class Sector;
class Unit;

// Acts on the running world at once for tests and god mode: kills, war and peace with the HUD's target, opinions,
// unstable wormholes, credits and the scenario's outcome. Each does nothing when what it needs is missing, except the
// sweeps, which expect a running engine.
namespace TestHelper {

// The unit that the flight HUD has targeted
Ref<Unit> GetCurrentHudTarget();
Ref<DestructableUnit> GetTargetDestructableUnit();

// Relations between the player's faction and the target's
void DeclareWarWithTargetUnitTwoWay();
void PeaceWithCurrentTargetTwoWay();
void MakeCurrentTargetOpinionValue(float opinion);  // the target faction's opinion of the player's only
void MakeCurrentTargetFactionNeutralOpinion();
void MakeCurrentTargetFactionFriendlyOpinion();
void MakeCurrentTargetFactionUnfriendlyOpinion();
void SetOpinionWithCurrentTarget(float opinion);  // both ways
void SetWorstOpinionWithCurrentTarget();

// Kills. The sweeps visit stations, projectiles, ships and containers, in that order.
void KillPlayerUnit();
void KillPlayerRootUnit();
void KillPlayerPerson();
void KillAllHostiles(Ref<Faction> localFaction, Ref<Faction> damagerFaction);
void KillActiveSectorHostiles(Ref<Faction> localFaction, Ref<Faction> damagerFaction);
void KillSectorHostilesAsFaction(Ref<Faction> localFaction, Ref<Faction> damagerFaction, Sector& sector);
void KillUnitIfHostile(Unit& unit, Ref<Faction> localFaction, Ref<Faction> damagerFaction);
void KillNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction);
void KillCurrentSectorNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction);
void KillSectorNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction, Sector& sector);
void KillUnitIfNotPlayerOwned(Unit& unit, Ref<Faction> attackerFaction);
void KillCurrentSectorNonPlayerUnits(Ref<Faction> localFaction);
void KillCurrentTargetAsPlayer();
void KillCurrentTarget();
void KillCurrentTargetWithDamage();  // one ordinary hit, so shields and invulnerability count

// Unstable wormholes
void UnstableWormholes_RepointAll();
void UnstableWormholes_RepointOne();
void RepointWormhole(Unit& wormhole);

// The player and the scenario
void SetCredits(int credits);  // never below 0
void ForceWinScenario();
void ForceFailScenario();
void DockWithCurrenTarget();  // enters a wormhole that leads somewhere, or docks at any distance

}  // namespace TestHelper
