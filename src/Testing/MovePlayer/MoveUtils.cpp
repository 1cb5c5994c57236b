/*
 * Decides whether a unit may jump, and repairs what the game derived from its old place once it
 * has jumped. The type checks feed CanMoveUnitToSector, which also weighs the sector the unit is
 * in now. The move itself happens between that check and OnUnitMoved, which compares the unit's
 * present sector with the one passed in and so must be called after the unit has changed sector.
 */
#include "Testing/MovePlayer/MoveUtils.h"

#include <limits>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

namespace MoveUtils {
namespace {

// A station that has no unit class counts as an ordinary one, and so may change sector.
bool IsSectorControlStation(const Unit& unit) {
    return unit.GetUnitType() == UnitType::Station && unit.GetUnitClass() &&
           unit.GetUnitClass()->stationPurpose == StationPurpose::SectorControl;
}

}  // namespace

bool CanMoveUnit(const Unit& unit) {
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Station:
        case UnitType::Cargo:
        case UnitType::Wormhole:
        case UnitType::Asteroid:
        case UnitType::NavBuoy: return true;
        default: return false;
    }
}

// Wormholes fall to the default: CanMoveUnit accepts them, but they have to stay in their sector.
bool CanChangeTargetSector(const Unit& unit) {
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Cargo:
        case UnitType::Asteroid:
        case UnitType::NavBuoy: return true;
        case UnitType::Station: return !IsSectorControlStation(unit);
        default: return false;
    }
}

bool CanMoveUnitToSector(Ref<Unit> targetUnit, const Sector& sector, std::string& errorMessage) {
    errorMessage.clear();
    if (!targetUnit || !targetUnit->IsValidAndNotDestroyed()) {
        errorMessage = "Target unit is invalid";
        return false;
    }
    if (!CanMoveUnit(*targetUnit)) {
        errorMessage = "It is not possible to move the unit";
        return false;
    }
    // Staying in the same sector is allowed for whatever passed CanMoveUnit, so a wormhole or a
    // sector control station can still be shifted locally.
    if (targetUnit->GetSector().Get() == &sector || CanChangeTargetSector(*targetUnit)) return true;
    errorMessage = "It is not possible to move the unit into a different sector";
    return false;
}

void OnUnitMoved(Unit& unit, Ref<Sector> previousSector) {
    EngineKVO& engine = *EngineKVO::Instance();
    const UnitType type = unit.GetUnitType();
    // Cached distances go stale even when the station or wormhole moved within its sector, so this
    // comes before the early return below.
    if ((type == UnitType::Station || type == UnitType::Wormhole) && engine.DistanceCalculator &&
        engine.DistanceCalculator->stationDistanceCache)
        engine.DistanceCalculator->stationDistanceCache->Clear();

    for (const Ref<Fleet>& fleet : std::vector(engine.GetFleets())) {
        if (!fleet) continue;
        const AIObjectiveTarget& target = fleet->GetNavTarget();
        const Ref<ActiveFleetOrder> order = fleet->GetActiveOrder();
        if (target.IsActive && target.GetTargetSectorObject().Get() == &unit && order) order->ResetTargetPosition();
    }

    if (previousSector == unit.GetSector() || !FactionIntel::IsStaticOrTreatAsStatic(unit) ||
        !unit.IsDiscoverableType())
        return;
    constexpr float AnyAge = std::numeric_limits<float>::max();
    for (const Ref<Faction>& faction : std::vector(engine.GetFactions())) {
        if (!faction || !faction->IsValidInGame() || !faction->Intel) continue;
        FactionIntel& intel = *faction->Intel;
        if (!intel.IsUnitDiscovered(unit, AnyAge)) continue;
        const auto record = intel.GetDiscoveryData(unit, AnyAge);
        if (!record) continue;
        // Read before DiscoverUnit renews the record, then written back: a station found at 120
        // and moved at 500 keeps 120 as its discovery time.
        const double firstSeen = record->TimeOfDiscovery;
        intel.DiscoverUnit(unit, true);
        intel.OverrideTimeOfDiscovery(unit, firstSeen);
    }
}

}  // namespace MoveUtils
