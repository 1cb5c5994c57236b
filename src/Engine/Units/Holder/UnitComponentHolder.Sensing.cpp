/*
 * Works out how far a unit sees, how far off it is seen, and how strong it is in a fight. The tick
 * in TickSensors checks ShouldPerformScan before PerformScan, which hands the unit's position and
 * radius to its faction's intel. Detection range comes from signature bits kept on the holder and
 * the time of the last shot. Combat rating and point defence effectiveness are stored, so they
 * stay as computed until refreshed.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Engine/Combat/CombatRatingHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Log.h"

namespace {

constexpr float WeaponsFireSignatureTime = 6;

// A missing component counts as switched off, so a unit without a shield gets the same signature
// reduction as one with its shield turned off.
bool IsSwitchedOn(Ref<ComponentBase> component) { return component && component->IsUserPowered(); }

}  // namespace

bool UnitComponentHolder::ShouldPerformScan() const {
    // Both scan methods dereference faction and sector unchecked, so this must hold before either
    // is called. ScanRange is tested by itself because GetScanRadius adds the shield ring and can
    // be positive even when ScanRange is zero.
    return unit->GetFaction() && unit->GetSector() && ScanRange > 0 && !IsDocked();
}

float UnitComponentHolder::GetScanRadius() const { return ScanRange + GetUnitClass()->GetShieldRingRadius(); }

void UnitComponentHolder::PerformScan() {
    unit->GetFaction()->Intel->PerformScan(*unit->GetSector(), unit->GetSectorPosition(), GetScanRadius(), unit);
}

void UnitComponentHolder::PerformImmediateScan(bool callOnNewUnitScanned) {
    unit->GetFaction()->Intel->PerformScanImmediate(*unit->GetSector(), unit->GetSectorPosition(), GetScanRadius(),
                                                    *unit, callOnNewUnitScanned);
}

uint8_t UnitComponentHolder::ReadSignatureInputs() const {
    return (IsSwitchedOn(EngineComponent) ? EngineSwitchedOn : 0) |
           (IsSwitchedOn(shieldComponent) ? ShieldSwitchedOn : 0) |
           (IsSwitchedOn(PowerGenerator) ? GeneratorSwitchedOn : 0) | (cloakComponent ? CloakFitted : 0) |
           (cloakComponent ? static_cast<int>(cloakComponent->GetState()) << CloakStateShift : 0);
}

// The switch reductions are subtracted first, then the cloak multiplies what is left. A ship with
// engine, shield and generator all off has 0.75 - 0.4 - 0.25 = 0.1 of the given range.
float UnitComponentHolder::CalculateDetectionRange(float detectionRange) const {
#ifndef VELTRANE_RELEASE
    // Outside release builds, a writer that forgot to say so is found here.
    if (signatureInputs != ReadSignatureInputs()) Log::Error("{0}: its kept signature inputs are stale", unit);
#endif
    const uint8_t inputs = signatureInputs;
    float signature = UnitExtensions::IsShip(*unit) && !(inputs & EngineSwitchedOn) ? 0.75f : 1;
    if (!(inputs & ShieldSwitchedOn)) signature -= 0.4f;
    if (!(inputs & GeneratorSwitchedOn)) signature -= 0.25f;
    const bool hasCloak = inputs & CloakFitted;
    // A decloaked cloak leaves the signature as it is.
    if (hasCloak && KeptCloakState() != CloakState::Decloaked)
        signature *= cloakComponent->GetDetectionRangeMultiplier();

    const float range = signature * detectionRange;
    const bool cloaked = hasCloak && IsCloaked();
    // A unit still cloaking or decloaking is given away by fire; a fully cloaked one is not. The
    // change is added after scaling, so a low signature doesn't shrink it.
    const bool givenAwayByFire = !cloaked && Time::Now() < lastTimeFiredWeapons + WeaponsFireSignatureTime;
    return givenAwayByFire ? range + GameSettings::Current().gameplaySettings->WeaponsFireSensorRangeChange : range;
}

void UnitComponentHolder::RegisterWeaponsFire() { lastTimeFiredWeapons = Time::Now(); }

float UnitComponentHolder::GetCombatRating() const {
    // A negative value means not yet computed; zero is a valid kept rating.
    if (cachedCombatRating < 0) cachedCombatRating = CalculateCombatRating();
    return cachedCombatRating;
}

float UnitComponentHolder::CalculateCombatRating() const {
    float turretRating = 0;
    for (const Ref<TurretComponent>& turret : Turrets)
        turretRating += CalculateCombatRatingFromTurretClass(*turret->GetTurretClass());
    const float maxShield = shieldComponent ? shieldComponent->GetShieldClass()->Capacities.front() : 0;
    return CombatRatingHelper::CalculateCombatRating(turretRating, GetUnitClass()->maxHealth, maxShield,
                                                     CalculateMaxSpeed());
}

float UnitComponentHolder::CalculateCombatRatingFromTurretClass(const TurretClass& turretClass) {
    return turretClass.CalculatedCombatRating;
}

void UnitComponentHolder::UpdateEstimatedPointDefenceEffectiveness() {
    estimatedPointDefenceEffectiveness = CalculateEstimatedPointDefenceEffectiveness();
}

float UnitComponentHolder::CalculateEstimatedPointDefenceEffectiveness() const {
    float chanceOfAnyHit = 0;
    for (const Ref<TurretComponent>& turret : Turrets)
        if (const TurretClass& turretClass = *turret->GetTurretClass(); turretClass.IsPointDefence)
            chanceOfAnyHit += turretClass.AIPointDefenseEffectiveness * (1 - chanceOfAnyHit);
    return chanceOfAnyHit;
}
