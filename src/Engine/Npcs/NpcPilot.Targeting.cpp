/*
 * Picks, holds and drops the unit an NPC pilot fights, and decides whether to chase it or just
 * defend. A search runs over several updates. Its result either becomes the combat target, with
 * stance, turrets and speech following from it, or clears the current one. The per-tick combat
 * update then rechecks that target, works the weapons and drives the navigator. Changes of target
 * go through one setter, which keeps the damage subscription, remembered faction and distance in
 * step. A fleet, when present, can forbid attacks, grant interceptions and supply the aggression
 * value.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float OtherSectorTargetDistance = 100000;
constexpr float NewTargetCommitment = 10;  // seconds before a fresh target may be replaced
constexpr float DockedSearchDelay = 2;

// A ship still in the middle of cloaking counts too, so contact lost during the transition is
// reported as a cloak and not as a plain loss.
bool IsShipSlippingUnderCloak(Ref<Unit> ship, Ref<Sector> sector) {
    return ship && !ship->IsDestroyed() && UnitExtensions::IsShip(*ship) && ship->GetSector() == sector &&
           (ship->IsFullyCloaked() || ship->GetCloakState() == CloakState::Cloaking);
}

std::string DescribeTargetOwner(Ref<Faction> owner) {
    if (!owner) return "abandoned";
    return owner->IsFreelancer() ? "freelancer" : owner->GetShortNameElseLong();
}

}  // namespace

// A pilot without a target of its own still counts as in combat while its fleet is.
bool NpcPilot::IsInCombat() const { return combatTarget || (fleet && fleet->IsInCombat()); }

// Leaving the pilot's sector is enough to make a target invalid, even if it is otherwise intact.
bool NpcPilot::IsTargetValid(Ref<Unit> target) const {
    return target && target->IsValidAndNotDestroyed() && target->GetSector() == currentUnit->GetSector() &&
           target->IsTargettable(GetFaction());
}

// Pilots of mobile units accept a target at any distance, since they can close in. The turret
// reach matters just for static units.
bool NpcPilot::IsUnitInTargettingRange(const Unit& unit, float distance) const {
    return !hasStaticUnit || distance < currentUnitComponents->GetHighestRangedTurret() +
                                            currentUnit->GetUnitClass()->GetShieldRingRadius() -
                                            unit.GetUnitClass()->GetShieldRingRadius();
}

// Pilots without a fleet use the settings of the generic fleet prefab.
float NpcPilot::GetTargetInterceptionLowerDistance() const {
    return (fleet ? fleet : engine->GenericFleetPrefab)->Settings->TargetInterceptionLowerDistance;
}

void NpcPilot::SetCombatTarget(Ref<Unit> value) {
    // Setting the same target again must do nothing, or a second Damaged subscription would be
    // added and each hit counted twice.
    if (value == combatTarget) return;
    const Ref<Unit> oldTarget = std::exchange(combatTarget, value);
    // Drop the old subscription first, so that damage to a former target no longer changes faction
    // opinions.
    if (oldTarget && oldTarget->GetDestructable()) oldTarget->GetDestructable()->Damaged.Unsubscribe(*this);
    if (currentUnit) SetRestrictedWeaponsFireTime();
    // Remembered so that UpdateCombat can notice the target changing owner and let it go.
    combatTargetFaction = value ? value->GetFaction() : nullptr;
    LogWrapper::Trace("{0}: Changed combat target from {1} to {2}", this, oldTarget, value);
    if (!value) return;

    if (const Ref<DestructableUnit> hull = value->GetDestructable())
        hull->Damaged.Subscribe(*this, [this](DestructableUnit&, Ref<Unit>, Ref<Faction> inflictorFaction,
                                              float damage) { CombatTargetDamaged(inflictorFaction, damage); });
    UpdateCombatTargetDist();
    lastKnownCombatTargetSectorPosition = value->GetSectorPosition();
    // The navigator outlives the target: clearing the target returns above and leaves it in place
    // for the next one.
    CreateCombatNavigatorIfNull();
    combatNavigator->CacheWeaponStats();
}

void NpcPilot::CreateCombatNavigatorIfNull() {
    if (combatNavigator) return;
    combatNavigator = GetObject().AddComponent<AICombatNavigator>();
    combatNavigator->Init(*this);
}

// Needs a non-null target. One in another sector gets a fixed large distance, because positions in
// different sectors can't be compared. Height is ignored.
void NpcPilot::UpdateCombatTargetDist() {
    lastCombatTargetDistance = combatTarget->GetSector() == currentUnit->GetSector()
                                   ? Maths::GetDistanceIgnoreY(combatTarget->GetSectorPosition(), GetSectorPosition())
                                   : OtherSectorTargetDistance;
}

// Whoever helps against our target earns our faction's goodwill.
void NpcPilot::CombatTargetDamaged(Ref<Faction> inflictorFaction, float damage) {
    const Ref<Faction> ours = GetFaction();
    // Our own hits earn nothing, and neither do those of factions we are hostile to, even when
    // they hurt the same target.
    if (!inflictorFaction || !ours || inflictorFaction == ours || ours->IsHostileTo(inflictorFaction)) return;
    if (FactionAttitude* attitude = ours->GetOrCreateAttitude(inflictorFaction))
        attitude->SetOpinion(attitude->GetOpinion() +
                             GameSettings::Current().factionSettings->AssistedDamageOpinionEffect * damage);
}

void NpcPilot::StandDownFromCombatWhenRequired() {
    if (!fleet) return;
    // Offensive stance is kept just while the fleet is intercepting. The target itself may stay,
    // for defence, as long as the fleet allows attacks.
    if (fleet->GetCurState() != FleetState::CombatInterception) combatMode = AIControllerCombatMode::Defensive;
    if (combatTarget && !fleet->AllowAttack()) SetCombatTarget({});
}

// Must be called with a fleet set. It does nothing while the fleet still reports combat.
void NpcPilot::NotifyFleetOutOfCombatInteceptionState() {
    if (fleet->IsInCombat()) return;
    SetCombatTarget({});
    combatMode = AIControllerCombatMode::Defensive;
}

void NpcPilot::UpdateCombatTargetting(float elapsedTime) {
    if (fleet && !fleet->AllowAttack()) {
        SetCombatTarget({});
        if (const auto& turrets = currentUnitComponents->GetAutoTurretModule())
            turrets->SetFireMode(AutoTurretFireMode::Disabled);
        // Returning here leaves a running search suspended. It carries on from where it was once
        // the fleet allows attacks again.
        return;
    }
    if (combatTarget) UpdateCombatTargetDist();

    if (targetter.IsSearching()) {
        targetter.ProcessSearch(elapsedTime);
        if (!targetter.IsSearching()) OnTargetterFinishedCombatTargetSearch(targetter.GetBestTarget());
    } else if (Time::Now() > nextCombatTargetSearch) {
        // The new search gets its first processing on the next call, not on this one.
        targetter.StartNewSearch();
    }
}

void NpcPilot::OnTargetterFinishedCombatTargetSearch(Ref<Unit> bestTarget) {
    nearestHostileTargetDistance = targetter.GetNearestHostileTargetDistance();
    const Ref<Unit> oldTarget = combatTarget;
    // Read before the target is replaced or cleared below, while the old target can still be told
    // apart from the new one.
    const bool oldTargetCloaked = IsShipSlippingUnderCloak(oldTarget, GetSector());
    float delay = IsDocked() ? DockedSearchDelay : 0;

    if (bestTarget && bestTarget->IsValidAndNotDestroyed() && IsBestTargetAcceptable()) {
        EngageTarget(*bestTarget);
        if (bestTarget != oldTarget) {
            if (oldTargetCloaked) OnLostContactWithTarget(*oldTarget, true);
            AnnounceNewTarget(*bestTarget);
            // Keeping the same target adds no commitment, so it is reassessed sooner than a fresh
            // one.
            delay += NewTargetCommitment;
        }
        nearestNonHostileTargetDistance = GetNearestNonHostileDist();
    } else {
        SetCombatTarget({});
        if (oldTarget) OnLostContactWithTarget(*oldTarget, oldTargetCloaked);
    }

    const GameSettings& settings = GameSettings::Current();
    // For example, a docked pilot with a new target waits 2 + 10 seconds plus the random part; an
    // undocked one keeping its target waits just the random part. The randomness spreads the
    // searches of many pilots over time.
    nextCombatTargetSearch =
        Time::Now() + delay +
        Random::Range(settings.AISelectBestCombatTargetMinFrequency, settings.AISelectBestCombatTargetMaxFrequency);
    AutomateTurrets(ShouldTurretsBeAutomatedForCombatTarget());
}

float NpcPilot::GetAggression() const { return fleet ? fleet->Settings->Aggression : person->Aggression; }

bool NpcPilot::IsBestTargetAcceptable() const {
    // Fleet members take any valid result here, as the fleet has its say later, when asked for an
    // interception.
    if (fleet) return true;
    return targetter.GetBestTargetScore() >=
           (person->IsAutoPilot ? 0 : Fleet::GetAttackTargetScoreThresholdFromAggression(GetAggression()));
}

// Runs after each successful search, even for an unchanged target, so priority, turret preference
// and stance follow the latest score.
void NpcPilot::EngageTarget(Unit& target) {
    SetCombatTarget(target);
    combatTargetIsPriority = targetter.IsBestTargetPriority();
    if (const auto& turrets = currentUnitComponents->GetAutoTurretModule()) turrets->SetPreferredTurretTarget(target);

    const float score = targetter.GetBestTargetScore();
    // Static units can't chase, so the fleet isn't even asked for them. A lone pilot must score
    // strictly above the intercept threshold for its aggression; otherwise it keeps the target but
    // stays defensive.
    const bool attacks =
        !hasStaticUnit && (fleet ? fleet->RequestInterception(*this, target, targetter.GetBestTargetDistance(), score,
                                                              combatTargetIsPriority)
                                 : score > Fleet::GetInterceptScoreThresholdFromAggression(GetAggression()));
    combatMode = attacks ? AIControllerCombatMode::Offensive : AIControllerCombatMode::Defensive;
    if (attacks) LogWrapper::Trace("{0}: Group has given me permission to intercept target - {1}", this, target);
}

// Call after EngageTarget, which sets the stance that chooses between a sighting line and an
// interception line. The player is notified even when the target is neither station nor ship.
void NpcPilot::AnnounceNewTarget(Unit& target) {
    if (target.IsPlayerCurrentUnit()) engine->NotifyPlayerTargettedByHostileNpc(*currentUnit);
    if (!UnitExtensions::IsStationOrShip(target) || !currentUnit->IsInActiveSector()) return;
    const EngineDialogEvents& events = *engine->DialogEvents;
    const bool isShip = UnitExtensions::IsShip(target);
    // A plain sighting names its target as well, or its lines would show their placeholders.
    DialogArguments arguments{{"TargetFaction", DescribeTargetOwner(target.GetFaction())}};
    arguments["TargetUnit"] = isShip ? target.GetClassAndSeriesName() + " " + target.GetShortDesignation()
                                     : UnitExtensions::GetFriendlyName(target, true);
    if (!isShip) arguments["TargetStationOrTurret"] = UnitExtensions::IsTurret(target) ? "turret" : "station";
    if (!IsOffensive()) return person->RaiseDialogEventRandomly(events.GotTarget, 0, arguments);
    person->RaiseDialogEventRandomly(isShip ? events.InterceptingShip : events.InterceptingStation, 0, arguments);
}

void NpcPilot::OnLostContactWithTarget(Unit& oldTarget, bool dueToCloak) {
    if (currentUnit->IsInActiveSector() && !oldTarget.IsDestroyed() && currentUnit->IsHostileTo(Ref(oldTarget)))
        person->RaiseDialogEventRandomly(dueToCloak ? engine->DialogEvents->LostTargetCloaked
                                                    : engine->DialogEvents->LostTarget);
    const GameSettings& settings = GameSettings::Current();
    // The fleet's interception time is extended even when no line is spoken, for instance when the
    // old target was destroyed or the sector isn't active.
    if (fleet)
        fleet->ExtendCombatInterceptionTime(dueToCloak ? settings.AILostCloakedTargetCoolDownTime
                                                       : settings.AILostCombatCombatCoolDownTime);
}

void NpcPilot::UpdateCombat() {
    CreateCombatNavigatorIfNull();
    if (combatTarget) {
        // Stored before the checks below, so the last position survives when the target is dropped
        // in this same tick.
        lastKnownCombatTargetSectorPosition = combatTarget->GetSectorPosition();
        // Validity is tested first, so the detection check, which can alter faction intel, is
        // skipped for targets that are already lost.
        if (!IsTargetValid(combatTarget) || combatTarget->GetFaction() != combatTargetFaction ||
            (person->IsInActiveSector() && IsCombatTargetOutOfDetectionRange()))
            SetCombatTarget({});
        if (currentUnit->IsFullyDecloaked()) ControlWeaponsInCombat();
    }
    // The navigator ticks without a target as well, which is why it is created at the top.
    if (!hasStaticUnit && IsFlying()) combatNavigator->Tick();
}

// More than a query: a positive result from the range test also changes the faction's intel. A
// pilot whose unit has no faction has no intel, so its target counts as out of range.
bool NpcPilot::IsCombatTargetOutOfDetectionRange() {
    const GameSettings& settings = GameSettings::Current();
    const float maxAge = settings.intelSettings->NonStaticTargetPersistTimeWhenPlayerPilotting;
    const Ref<FactionIntel> intel = currentUnit->GetFaction() ? currentUnit->GetFaction()->Intel : nullptr;
    if (!intel || !intel->IsUnitDiscoveredOrOwned(combatTarget, maxAge)) return true;
    // Static targets stay valid for as long as the intel above holds, whatever their distance.
    if (!settings.gameplaySettings->ClearNpcTargetWhenInvalidInstantly ||
        FactionIntel::IsStaticOrTreatAsStatic(*combatTarget))
        return false;
    if (!FactionIntelProcessor::IsTargetOutOfDetectionRange(*currentUnit, *combatTarget, lastCombatTargetDistance))
        return false;
    // Shifts the discovery time back by the full persistence period. The intel belongs to the
    // faction, so this reaches beyond this pilot.
    intel->ChangeTimeOfDiscovery(*combatTarget, -maxAge);
    return true;
}
