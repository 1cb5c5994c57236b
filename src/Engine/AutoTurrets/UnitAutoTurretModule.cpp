/*
 * Renews a unit's lists of hostile units and missiles at intervals and holds the orders its
 * automatic turrets follow. Search sorts what the scan finds into the two lists. A changed fire
 * mode or preferred target, or a search that finds a ship or station, wakes the turrets, which may
 * be passed over until then.
 */
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/AutoTurrets/HostileScan.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

UnitAutoTurretModule::UnitAutoTurretModule(UnitComponentHolder& holder) : unitComponents(holder) {
    // A random first delay of up to 2 seconds spreads the searches of units created together.
    SetNextSearchTime(Time::Now() + SearchFrequency * Random::Value());
}

void UnitAutoTurretModule::SetNextSearchTime(float value) {
    nextSearchTime = value;
    unitComponents->SetAutoTurretSearchDue(value);
}

void UnitAutoTurretModule::SetFireMode(AutoTurretFireMode value) {
    // exchange stores the new mode and returns the old one, so setting the same mode again wakes
    // nothing.
    if (std::exchange(fireMode, value) == value) return;
    // Which turrets operate is refreshed first, so the wake that follows finds them in line with
    // the new mode.
    if (unitComponents) unitComponents->RefreshAutoTurretsOperating();
    WakeTurrets();
}

void UnitAutoTurretModule::SetPreferredTurretTarget(Ref<Unit> value) {
    if (std::exchange(preferredTurretTarget, value) != value) WakeTurrets();
}

void UnitAutoTurretModule::WakeTurrets() const {
    if (unitComponents) unitComponents->WakeAutoFireTurrets();
}

void UnitAutoTurretModule::Update(float) {
    const Unit& unit = *unitComponents->GetUnit();
    if (Time::Now() <= nextSearchTime || !HostileScan::IsWorthwhile(unit)) return;
    Search(unit);
    SetNextSearchTime(Time::Now() + SearchFrequency);
}

void UnitAutoTurretModule::Search(const Unit& unit) {
    hostileTargets.clear();
    hostileMissiles.clear();
    for (const Ref<Unit>& hostile :
         HostileScan::FindHostiles(unit, unitComponents->GetHighestRangedTurret(),
                                   GameController::Instance()->ShipsStationsAndMissilesMask)) {
        // Missiles are listed whether discovered or not; other hostiles count only once the unit's
        // faction has discovered them.
        if (hostile->GetUnitType() == UnitType::Projectile)
            hostileMissiles.push_back(hostile);
        else if (unit.GetFaction()->Intel->IsUnitDiscovered(hostile))
            hostileTargets.push_back(hostile);
    }
    if (!hostileTargets.empty()) WakeTurrets();
}
