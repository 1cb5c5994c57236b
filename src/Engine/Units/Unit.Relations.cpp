#include "Engine/Units/Unit.h"

#include "Engine/Combat/UnitRecentAttacksLog.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/UnitRecentAttacksLogsByInflictor.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"

namespace {

constexpr float RecentAttackSeconds = 30;

}  // namespace

bool Unit::IsOwnedByPlayer() const { return faction && engine && faction == engine->GetLocalFaction(); }

bool Unit::IsPlayerCurrentUnit() const { return engine && engine->GetLocalUnit() == this; }

bool Unit::IsPlayerCurrentUnitOrRoot() const {
    return IsPlayerCurrentUnit() || (engine && GetRoot(engine->GetPlayerUnit()) == this);
}

bool Unit::IsSameRootUnitAsPlayer() const { return engine && GetRoot(engine->GetPlayerUnit()) == GetRootUnit(); }

bool Unit::IsPlayerOrAllied() const {
    return engine &&
           (UnitExtensions::IsOwnedByFactionOrAlliedTo(*this, engine->GetLocalFaction()) || IsPlayerCurrentUnit());
}

bool Unit::IsScannedByPlayer() const {
    const Ref<IFlightView> view = engine ? Port<IFlightView>::Get() : nullptr;
    return view && view->IsScanned(*this);
}

bool Unit::ShowWithOwnershipColours() const { return unitClass->ShowWithOwnershipColours(); }

void Unit::AwardPlayerWithKilledUnitXp(Ref<Faction> attackerFaction) const {
    if (GameSettings::Current().PlayerXpEnabled && unitClass->GetXpValue() > 0 && IsHostileTo(attackerFaction) &&
        attackerFaction == engine->GetLocalFaction())
        engine->GetLocalPlayer()->AddXp(unitClass->GetXpValue());
}

bool Unit::IsHostileTo(Ref<Unit> other) const { return other && IsHostileTo(other->faction); }

bool Unit::IsHostileTo(Ref<Faction> other) const { return faction && other && faction->IsHostileTo(other); }

bool Unit::IsHostileToTwoWay(Ref<Unit> other) const {
    return other && (IsHostileTo(other->faction) || other->IsHostileTo(faction));
}

bool Unit::IsHostileToTwoWay(Ref<Faction> other) const {
    return faction && other && other != faction && (faction->IsHostileTo(other) || other->IsHostileTo(faction));
}

// Both stored stances before either AI's standing enmity: the answer is the same, since asking changes nothing, and
// a pair stored as hostile is known without reading the AIs and their settings. A sighting asks this of the unit's
// faction and the one that sights it, whose own table is the likelier to be at hand: it is read first.
bool Unit::IsHostileToOrAlwaysHostileToTwoWay(Ref<Faction> other) const {
    if (!faction || !other || other == faction) return false;
    return other->IsHostileTo(faction) || faction->IsHostileTo(other) || faction->IsAlwaysHostileToFaction(other) ||
           other->IsAlwaysHostileToFaction(faction);
}

// The setting before the cloak: the answer is the same, since asking changes nothing, and where cloaked units may be
// targeted, as they may by default, the cloak's state is not read from the unit's equipment, lines of memory away.
bool Unit::IsTargettable(Ref<Faction> sourceFaction) const {
    if (!isValidAndNotDestroyed || IsDocked()) return false;
    return GameSettings::Current().gameplaySettings->CanTargetCloakedUnits || !IsFullyCloaked() ||
           UnitExtensions::IsOwnedByFactionOrAlliedTo(*this, sourceFaction);
}

bool Unit::IsTargettableQuick() const { return IsTargettable({}); }

bool Unit::IsArmed() const {
    if (!components) return unitClass->IsArmed;
    return !components->IsUnderConstructionOrDismantling() && components->IsArmedWithConventionalWeapons();
}

bool Unit::IsUnderAttack() const {
    return engine && engine->unitRecentAttacksLog->IsUnderAttack(*this, RecentAttackSeconds);
}

bool Unit::IsAttackingUnit(const Unit& target) const {
    return engine &&
           engine->GetUnitRecentAttacksLogsByInflictor().IsUnitAttackingUnit(*this, target, RecentAttackSeconds);
}

bool Unit::IsAttackingFleet(const Fleet& fleet) const {
    return engine && engine->fleetRecentAttacksLog->FleetRecentlyAttackedBy(*this, fleet);
}

bool Unit::IsAttackingFaction(const Faction& targetFaction) const {
    return faction && targetFaction.GetRecentDamageFrom(faction) > 0;
}

bool Unit::HasMissileLock() const { return engine && engine->GetMissileLockController().HasMissileLock(*this); }

Ref<Missile> Unit::GetNearestMissileLock(float& nearestDist) const {
    const auto lock = engine->GetMissileLockController().GetNearestMissileLock(*this);
    nearestDist = lock.Distance;
    return lock.missile;
}

Ref<Missile> Unit::GetNearestNonDisruptedMissileLock(float& nearestDist) const {
    const auto lock = engine->GetMissileLockController().GetNearestNonDisruptedMissileLock(*this);
    nearestDist = lock.Distance;
    return lock.missile;
}
