#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float FleetExitDistanceMultiplier = 2;  // so that the fleet point comes out ahead of its ships
constexpr float FleetExitSpread = 1.5f;           // wormhole radii to either side

}  // namespace

bool Fleet::IsAboutToEnterGate() const {
    const auto waypoint = GetCurrentWaypoint();
    return curState == FleetState::EnteringGate || (waypoint && waypoint->TargetType == WorldNavpointTargetType::Gate);
}

void Fleet::InitGateEntry() {
    SetWormholeBeingEntered(GetPath().front().TargetSectorObject->GetComponent<Wormhole>());
    if (!enteringGate) {
        Log::Error("Group is entering gate but TargetUnit does not have a JumpGate component");
    } else if (ShouldRaiseDialogEvent() && pilots.size() > 1 && enteringGate->GetActualTargetSector()) {
        leader->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->FleetMovingToNewSector, 0,
                                                      {{"TargetSector", enteringGate->GetActualTargetSector()->Name}});
    }
    SetCurState(FleetState::EnteringGate);
}

void Fleet::SetWormholeBeingEntered(Ref<Wormhole> value) {
    if (value == enteringGate) return;
    enteringGate = value;
    // The ships' slots are carried into the gate as the fleet faced on reaching it, not as it will face beyond.
    hasWormholeEntryRotation = enteringGate && enteringGate->GetSector() == GetSector();
    wormholeEntryRotation = GetObject().GetLocalRotation();
    if (enteringGate) UpdateRandomWormholeExitPosition(*enteringGate);
}

// Every ship flying onto the gate's middle drew a formation together until its hulls touched. Each one flies instead
// to its own slot laid onto the middle, the formation drawn in as a whole to fit within the spread its fleet point
// comes out across, so that the ships go in side by side and one behind the other as they flew up.
Vector3 Fleet::GetPilotGateEntrySectorPosition(const NpcPilot& pilot) const {
    const Unit& gateUnit = *enteringGate->GetUnit();
    const Vector3 middle = gateUnit.GetSectorPosition();
    if (!hasWormholeEntryRotation) return middle;
    const float reach = gateUnit.GetUnitClass()->GetShieldRingRadius() * FleetExitSpread;
    const float farthest = GetFarthestSlotDistance();
    Vector3 slot = wormholeEntryRotation * GetLocalFormationPositionForPilot(pilot);
    if (farthest > reach) slot *= reach / farthest;
    slot.y = 0;
    return middle + slot;
}

void Fleet::UpdateRandomWormholeExitPosition(Wormhole& wormhole) {
    wormholeExitRotation =
        wormhole.TargetGate ? Euler(0, wormhole.TargetGate->GetObject().GetEulerAngles().y, 0) : Quaternion();
    const float spread = wormhole.GetUnit()->GetUnitClass()->GetShieldRingRadius() * FleetExitSpread;
    wormholeExitSectorPosition =
        wormhole.GetSafeTargetSectorPositionWithExitDistanceMultiplier(FleetExitDistanceMultiplier);
    wormholeExitSectorPosition += wormholeExitRotation * Axis::Right * Random::Range(-spread, spread);
}

void Fleet::UpdateGroupEnteringGate() {
    if (!enteringGate) Log::Warning("Leaving EnteringGate state because EnteringGate is null");
    if (!enteringGate || !enteringGate->IsEnterable() || GetPilotsNotInGateTargetSector() == 0)
        SetCurState(FleetState::Idle);
}

int Fleet::GetPilotsNotInGateTargetSector() const {
    const Ref<Sector> farSide = enteringGate->GetActualTargetSector();
    return static_cast<int>(
        std::ranges::count_if(pilots, [&](const auto& pilot) { return pilot->GetSector() != farSide; }));
}

void Fleet::OnPilotReachedGate(NpcPilot& pilot) {
    if (!enteringGate) return LogWrapper::Trace("{0}: Entering gate but no gate reference", this);
    Wormhole& gate = *enteringGate;
    if (!gate.IsEnterable()) return;
    if (leader == pilot && GetSector() != gate.GetActualTargetSector()) SetPositionToWormholeExit(gate);
    if (pilot.GetSector() == gate.GetSector()) SendShipThroughGate(pilot, gate);
    if (activeOrder) activeOrder->OnFleetEnteredWormhole(gate);
}

void Fleet::SetPositionToWormholeExit(Wormhole& gate) {
    SetSector(gate.GetActualTargetSector());
    PlaceFleetPoint(wormholeExitSectorPosition, wormholeExitRotation);
}

void Fleet::SendShipThroughGate(NpcPilot& pilot, Wormhole& gate) {
    Unit& ship = *pilot.GetCurrentUnit();
    if (engine->GetActiveSector() && engine->GetPlayerRootUnit() == ship) {
        engine->TryStartSectorTransition(ship, gate, gate.GetActualTargetSector());
        return;
    }
    ship.EnterWormhole(gate);
    const Vector3 offset = pilot.FormationPosition - Axis::Forward * GameSettings::Current().JumpGateExitDistance;
    ship.GetObject().SetLocalPosition(wormholeExitSectorPosition + wormholeExitRotation * offset);
    ship.UpdateGasCloud();
    if (ship.GetActiveUnit()) ship.GetActiveUnit()->PropelFromWormhole();
}
