/*
 * Carries out test commands on the live world, looking up the engine, the HUD target or the active
 * sector afresh at each call and keeping no state between calls. Changes of relations go through
 * WithTargetFaction, sector-wide kills through SweepSector with a filter for each unit, and
 * wormhole changes through ForEachUnstableWormhole. These walk copies of the engine's lists,
 * because the action may change the list it came from.
 */
#include "Testing/TestHelper.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/DamageDirectType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"

namespace TestHelper {
namespace {

// Other types, such as wormholes and asteroids, are never visited by a sweep.
constexpr UnitType SweepKinds[] = {UnitType::Station, UnitType::Projectile, UnitType::Ship, UnitType::Cargo};
constexpr float KillingDamage = 999999;

// Both factions when the engine, the player's faction, the HUD target and its faction exist.
template <class Act>
void WithTargetFaction(Act act) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalFaction()) return;
    const Ref<Unit> target = GetCurrentHudTarget();
    // A target of the player's own faction is turned away too, so no faction is set at war with
    // itself or given an opinion of itself.
    if (!target || !target->GetFaction() || target->GetFaction() == engine->GetLocalFaction()) return;
    act(*engine->GetLocalFaction(), *target->GetFaction());
}

template <class Visit>
void SweepSector(Sector& sector, Visit visit) {
    // Each type's list is copied when its turn comes, so killing a unit can't upset the loop.
    // Cargo that appears while ships are being destroyed is still visited, since cargo comes last.
    for (UnitType kind : SweepKinds)
        for (const Ref<Unit>& unit : std::vector(sector.GetUnitsByType(kind)))
            if (unit) visit(*unit);
}

// The visitor returns true to go on and false to end the whole search, not just the current
// sector. The engine must exist; the callers make sure with LoadedAndReady.
template <class Visit>
void ForEachUnstableWormhole(Visit visit) {
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors()))
        for (const Ref<Unit>& unit : std::vector(sector->GetUnitsByType(UnitType::Wormhole)))
            if (unit && unit->GetWormholeComponent() && unit->GetWormholeComponent()->IsUnstable)
                if (!visit(*unit)) return;
}

// Accepts null and units that can't be destroyed, so callers can pass on a lookup's result
// unchecked.
void KillAnonymously(Ref<Unit> unit) {
    if (unit && unit->GetDestructable()) unit->GetDestructable()->KillAnonymously();
}

}  // namespace

// Null stands alike for no engine, no registered HUD target provider and nothing targeted. The
// port is asked only when the engine exists.
Ref<Unit> GetCurrentHudTarget() {
    const Ref<IPlayerTarget> target = EngineKVO::Instance() ? Port<IPlayerTarget>::Get() : nullptr;
    return target ? target->GetTarget() : Ref<Unit>();
}

Ref<DestructableUnit> GetTargetDestructableUnit() {
    const Ref<Unit> target = GetCurrentHudTarget();
    return target ? target->GetDestructable() : Ref<DestructableUnit>();
}

void DeclareWarWithTargetUnitTwoWay() {
    WithTargetFaction([](Faction& player, Faction& target) { player.SetAsHostileToTwoWay(target); });
}

void PeaceWithCurrentTargetTwoWay() {
    WithTargetFaction([](Faction& player, Faction& target) { player.SetAsPeaceTwoWay(target); });
}

void MakeCurrentTargetOpinionValue(float opinion) {
    WithTargetFaction([opinion](Faction& player, Faction& target) { target.SetOpinionWith(player, opinion); });
}

void MakeCurrentTargetFactionNeutralOpinion() { MakeCurrentTargetOpinionValue(Faction::NeutralOpinion); }
void MakeCurrentTargetFactionFriendlyOpinion() { MakeCurrentTargetOpinionValue(Faction::FriendlyOpinion); }
void MakeCurrentTargetFactionUnfriendlyOpinion() { MakeCurrentTargetOpinionValue(Faction::UnfriendlyOpinion); }

void SetOpinionWithCurrentTarget(float opinion) {
    WithTargetFaction([opinion](Faction& player, Faction& target) { player.SetOpinionWithTwoWay(target, opinion); });
}

void SetWorstOpinionWithCurrentTarget() { SetOpinionWithCurrentTarget(Faction::WorstOpinion); }

// Goes by the unit the local person is in now, while KillPlayerRootUnit takes the engine's root
// unit. A person in no unit makes this do nothing.
void KillPlayerUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalPerson()) return;
    KillAnonymously(engine->GetLocalPerson()->GetCurrentUnit());
}

void KillPlayerRootUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine) KillAnonymously(engine->GetPlayerRootUnit());
}

void KillPlayerPerson() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetLocalPerson()) engine->GetLocalPerson()->TryKill();
}

// The first faction decides who counts as hostile and the second is named as the killer, so the
// two may differ.
void KillAllHostiles(Ref<Faction> localFaction, Ref<Faction> damagerFaction) {
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors()))
        if (sector) KillSectorHostilesAsFaction(localFaction, damagerFaction, *sector);
}

void KillActiveSectorHostiles(Ref<Faction> localFaction, Ref<Faction> damagerFaction) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The engine's own faction is just a condition for running; hostility is judged against the
    // localFaction passed in.
    if (!engine || !engine->GetLocalFaction() || !engine->GetActiveSector()) return;
    KillSectorHostilesAsFaction(localFaction, damagerFaction, *engine->GetActiveSector());
}

void KillSectorHostilesAsFaction(Ref<Faction> localFaction, Ref<Faction> damagerFaction, Sector& sector) {
    SweepSector(sector, [&](Unit& unit) { KillUnitIfHostile(unit, localFaction, damagerFaction); });
}

void KillUnitIfHostile(Unit& unit, Ref<Faction> localFaction, Ref<Faction> damagerFaction) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    if (hull && unit.IsHostileToOrAlwaysHostileToTwoWay(localFaction)) hull->KillUnitAsFaction(damagerFaction);
}

void KillNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction) {
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors()))
        if (sector) KillSectorNonPlayerCivilianUnitsAsPlayer(localFaction, *sector);
}

void KillCurrentSectorNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetActiveSector())
        KillSectorNonPlayerCivilianUnitsAsPlayer(localFaction, *engine->GetActiveSector());
}

// Two filters apply: the unit must belong to a civilian faction, and KillUnitIfNotPlayerOwned then
// spares the player's own. Units without a faction fail the first and survive.
void KillSectorNonPlayerCivilianUnitsAsPlayer(Ref<Faction> localFaction, Sector& sector) {
    SweepSector(sector, [&](Unit& unit) {
        if (unit.GetFaction() && unit.GetFaction()->IsCivilianFromFactionType())
            KillUnitIfNotPlayerOwned(unit, localFaction);
    });
}

// Who is spared depends on the engine's local faction, not on attackerFaction, which is just
// handed on with the kill. While a local faction exists, a unit without a faction counts as not
// player-owned and dies, together with its children.
void KillUnitIfNotPlayerOwned(Unit& unit, Ref<Faction> attackerFaction) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    if (hull && unit.GetFaction() != EngineKVO::Instance()->GetLocalFaction())
        hull->KillUnitAndChildren({}, attackerFaction, DamageDirectType::Direct);
}

// The argument is ignored and no attacker is passed on. Unlike the civilian sweep, this one also
// takes units that have no faction.
void KillCurrentSectorNonPlayerUnits(Ref<Faction>) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetActiveSector()) return;
    SweepSector(*engine->GetActiveSector(), [](Unit& unit) { KillUnitIfNotPlayerOwned(unit, {}); });
}

void KillCurrentTargetAsPlayer() {
    if (const Ref<DestructableUnit> hull = GetTargetDestructableUnit()) hull->KillUnitAsPlayer();
}

void KillCurrentTarget() {
    if (const Ref<DestructableUnit> hull = GetTargetDestructableUnit()) hull->KillAnonymously();
}

void KillCurrentTargetWithDamage() {
    const Ref<DestructableUnit> hull = GetTargetDestructableUnit();
    if (!hull) return;
    DamageType hit;
    // Just the amount is set; the rest of the hit keeps the defaults of DamageType.
    hit.Damage = KillingDamage;
    hull->ApplyDamage({0, 0, 0}, {}, {}, DamageDirectType::Direct, hit);
}

void UnstableWormholes_RepointAll() {
    if (!EngineKVO::LoadedAndReady()) return;
    ForEachUnstableWormhole([](Unit& wormhole) {
        RepointWormhole(wormhole);
        return true;
    });
}

// Takes the first unstable wormhole in the engine's sector order, so repeated calls pick the same
// one for as long as it stays first and unstable.
void UnstableWormholes_RepointOne() {
    if (!EngineKVO::LoadedAndReady()) return;
    ForEachUnstableWormhole([](Unit& wormhole) {
        RepointWormhole(wormhole);
        return false;
    });
}

// The unit must have a wormhole component, which the search above has already checked for its
// visitors. Faction intel is dropped along with the change, so that what was learned about the
// entry before doesn't outlive the old destination.
void RepointWormhole(Unit& wormhole) {
    Wormhole& gate = *wormhole.GetWormholeComponent();
    gate.RandomizeTargetAndSetNextChangeTime();
    gate.RemoveAllFactionIntelOfWormholeEntry();
}

void SetCredits(int credits) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalPlayer() || !engine->GetLocalFaction()) return;
    const int current = engine->GetLocalFaction()->GetCredits();
    // The change is held at minus the current balance, so the result can't fall below 0. With 200
    // credits, a request for 500 gives max(300, -200) = 300, and a request for -50 gives max(-250,
    // -200) = -200, which leaves 0. The subtraction runs in 64 bits because the lowest int minus a
    // positive balance would overflow an int.
    const int change = static_cast<int>(std::max<int64_t>(int64_t{credits} - current, -int64_t{current}));
    // A balance that is already right causes no transaction and no message.
    if (change != 0) engine->AddCreditsToPlayerFactionWithMsg(change, FactionTransactionType::Gift);
}

void ForceWinScenario() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetWorld()) engine->GetWorld()->ForceWin();
}

void ForceFailScenario() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetWorld()) engine->GetWorld()->ForceFail();
}

void DockWithCurrenTarget() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->IsPlayerPilot()) return;
    const Ref<Unit> target = GetCurrentHudTarget();
    if (!target) return;
    // A wormhole is handled here to the end and never falls through to docking, even when it has
    // no target sector and nothing happens.
    if (target->GetUnitType() == UnitType::Wormhole) {
        const Ref<Wormhole> gate = target->GetWormholeComponent();
        if (gate && gate->GetActualTargetSector()) engine->TryEnterWormhole(gate);
        return;
    }
    const Ref<Unit> player = engine->GetPlayerUnit();
    if (target->IsDockable() && player && player->GetComponents()) player->GetComponents()->TryDockInUnit(target);
}

}  // namespace TestHelper
