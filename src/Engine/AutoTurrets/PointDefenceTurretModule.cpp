/*
 * Searches at intervals for hostile projectiles around a unit and keeps them for its point-defence
 * turrets. Update holds the search back until it is due and worthwhile, Search rebuilds the list,
 * and a list that isn't empty wakes the turrets. Each new due time also goes to the unit, which
 * can then tell when a search is due without reading the module.
 */
#include "Engine/AutoTurrets/PointDefenceTurretModule.h"

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/AutoTurrets/HostileScan.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

PointDefenceTurretModule::PointDefenceTurretModule(UnitComponentHolder& holder) : unitComponents(holder) {
    // The first search falls at a random point within 1.25 seconds, so units created together
    // don't all search in the same frame.
    SetNextSearchTime(Time::Now() + SearchFrequency * Random::Value());
}

void PointDefenceTurretModule::SetNextSearchTime(float value) {
    nextSearchTime = value;
    unitComponents->SetPointDefenceSearchDue(value);
}

bool PointDefenceTurretModule::MayFindTargets(const Unit& unit) {
    const Sector* sector = unit.GetSectorRef().Get();
    return sector && sector->GetCountOfUnitType(UnitType::Projectile) != 0;
}

void PointDefenceTurretModule::RequestTargetsCheck(const Unit& unit) {
    if (const Sector* sector = unit.GetSectorRef().Get()) sector->RequestProjectileCheck();
}

void PointDefenceTurretModule::Update(float) {
    const Unit& unit = *unitComponents->GetUnit();
    // An early return leaves nextSearchTime alone, so an overdue search runs at the first update
    // that passes these tests.
    if (Time::Now() <= nextSearchTime || !HostileScan::IsWorthwhile(unit) || !MayFindTargets(unit)) return;
    Search(unit);
    SetNextSearchTime(Time::Now() + SearchFrequency);
}

void PointDefenceTurretModule::Search(const Unit& unit) {
    constexpr float rangeMultiplier = 1.35f;  // what is beyond range now will be inside it by the time of the shot
    constexpr float minProjectileAge = 1;     // seconds

    hostileTargets.clear();
    // A longest range of 200 gives a search radius of 270.
    const float radius = unitComponents->GetHighestRangePointDefenceTurret() * rangeMultiplier;
    for (const Ref<Unit>& hostile : HostileScan::FindHostiles(unit, radius, GameController::Instance()->MissileLayer)) {
        const Ref<Projectile> projectile = hostile->GetComponent<Projectile>();
        if (projectile && hostile->GetSecondsSinceInit() > minProjectileAge) hostileTargets.push_back(projectile);
    }
    if (!hostileTargets.empty()) unitComponents->WakeAutoFireTurrets();
}
