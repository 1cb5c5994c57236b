#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/AIGroupMinMoveSpeedCalculator.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Platform/Physics/PhysicsSpace.h"

namespace {

constexpr Vector3 OneRowBehind{0, 0, -4};
constexpr float MinSpdMultiplier = 1.2f;
constexpr float SlowestSpeedMaxAge = 20;  // this and the next two in seconds
constexpr float UpdateMoveSpeedIntervalActive = 1;
constexpr float UpdateMoveSpeedIntervalInactive = 3;
constexpr float JumpSpdRefValue = 50;  // slower fleets count each metre as up to three

}  // namespace

void Fleet::AssignFleetFormationIfNull() {
    if (!fleetFormation) fleetFormation = EngineKVO::Instance()->GetDefaultFleetFormation();
}

void Fleet::SetFormationPositions() {
    leastFormationScale = 0;
    if (pilots.size() == 1) pilots.front()->FormationPosition = {};
    if (pilots.size() > 1) AssignCachedFormationPositions();
}

void Fleet::AssignCachedFormationPositions() {
    AssignFleetFormationIfNull();
    if (!fleetFormation || fleetFormation->Offsets.empty()) return;
    const std::vector<Vector3>& slots =
        fleetFormation->Offsets[std::min(pilots.size() - 2, fleetFormation->Offsets.size() - 1)];
    if (slots.empty()) return;

    float largestRadius = 0;
    for (const Ref<Unit>& unit : GetUnits())
        largestRadius = std::max(largestRadius, unit->GetUnitClass()->GetShieldRingRadius());
    const FormationSettings& settings = *GameSettings::Current().formationSettings;
    const float spacing =
        std::max(settings.AIFormationMinUnitDist, largestRadius * settings.AIFormationUnitRadiusMultiplier) *
        fleetFormation->FormationStyle->ScaleFudge;

    for (std::size_t i = 0; i < pilots.size(); ++i)
        pilots[i]->FormationPosition = (i < slots.size() ? slots[i] : slots[i % slots.size()] + OneRowBehind) * spacing;
    // A tight formation draws its slots in, but never closer than the largest ship's own unit distance: a scale
    // below this would put two large ships' neighbouring slots inside each other's hulls.
    leastFormationScale = largestRadius * settings.AIFormationUnitRadiusMultiplier / spacing;
}

float Fleet::GetDefaultFormationScale() const {
    const FormationSettings& settings = *GameSettings::Current().formationSettings;
    return Lerp(settings.MaxFormationScale, settings.MinFormationScale, Settings->FormationTightness);
}

Vector3 Fleet::GetLocalFormationPositionForPilot(const NpcPilot& pilot) const {
    const float scale = activeOrder ? activeOrder->GetFormationScale() : GetDefaultFormationScale();
    return pilot.FormationPosition * std::max(scale, leastFormationScale);
}

Vector3 Fleet::GetPilotFleetFormationSectorPosition(const NpcPilot& pilot) const {
    return GetSectorPosition() + GetObject().GetLocalRotation() * GetLocalFormationPositionForPilot(pilot);
}

float Fleet::GetFarthestSlotDistance() const {
    // Every slot lies at the scale GetLocalFormationPositionForPilot gives it, asked of the order once here: the fleet
    // point asks this at each of its moves, in every sector.
    const float scale = std::max(activeOrder ? activeOrder->GetFormationScale() : GetDefaultFormationScale(),
                                 leastFormationScale);
    float farthest = 0;
    for (const Ref<NpcPilot>& pilot : pilots) farthest = std::max(farthest, Length(pilot->FormationPosition * scale));
    return farthest;
}

int Fleet::GetPilotsMovingToFormationCount() const {
    return static_cast<int>(
        std::ranges::count_if(pilots, [](const auto& pilot) { return pilot->IsMovingToFormation(); }));
}

float Fleet::CalculateMaxPilotDistFromNavpoint(const AIObjectiveTarget& target) const {
    float farthest = 0;
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<Unit> unit = pilot->GetCurrentUnit();
        if (!unit || unit->GetSector() != GetSector()) continue;
        if (target.TargetType == WorldNavpointTargetType::Dock &&
            unit->GetRootUnit() == target.GetTargetRootSceneObject())
            continue;
        farthest = std::max(farthest, Maths::GetDistanceIgnoreY(unit->GetSectorPosition(),
                                                                GetPilotFleetFormationSectorPosition(*pilot)));
    }
    return farthest;
}

void Fleet::NotifyNpcPilotDistanceFromNavpoint(float distance) {
    navTarget.MaxPilotDistFromNavpoint = std::max(navTarget.MaxPilotDistFromNavpoint.value_or(distance), distance);
}

void Fleet::PlaceFleetPoint(Vector3 position, Quaternion rotation) {
    GetObject().SetLocalPosition(position);
    GetObject().SetLocalRotation(rotation);
}

void Fleet::SetPositionToLeaderShipPosition() {
    const Ref<Unit> ship = GetLeaderUnit();
    if (!ship || !ship->GetSector()) return;
    if (ship->GetSector() != GetSector()) {
        SetSector(ship->GetSector());
        ClearTarget();
    }
    PlaceFleetPoint(ship->GetSectorPosition(), ship->GetObject().GetLocalRotation());
}

float Fleet::GetHeading() const {
    return heading.Get(GetObject().GetRotation(), [](Quaternion rotation) { return Yaw(rotation * Axis::Forward); });
}

void Fleet::UpdateMoveSpeed() {
    if (Time::Now() <= nextUpdateMoveSpeedTime) return;
    nextUpdateMoveSpeedTime =
        Time::Now() + (IsInActiveSector() ? UpdateMoveSpeedIntervalActive : UpdateMoveSpeedIntervalInactive);
    preferredSpeed = CalculatePreferredSpeed();
    movementSpeed =
        CalculateMoveSpeed() * (navTarget.IsActive && !IsUnderAttack() ? navTarget.PreferredMoveSpeedMultiplier : 1);

    const std::optional<float> lag = std::exchange(navTarget.MaxPilotDistFromNavpoint, std::nullopt);
    if (!lag || curState != FleetState::MoveToTarget || GetPath().empty() || IsUnderAttack()) return;
    const GameSettings& settings = GameSettings::Current();
    if (*lag <= settings.RegroupSpdChangeThreshold || HasSlotInsideObstacle()) return;
    movementSpeed *= 1 - InverseLerp(settings.RegroupSpdChangeThreshold, settings.RegroupSpdChangeThresholdUpper, *lag);
}

// The fleet point flies straight on, through a station as through open space, while its ships go round. Those ships
// lag behind it most while it is inside, and a point that waited for them there, slowed to a stop or regrouping, would
// hold slots that no ship can reach: each would fly to the nearest place outside and grind along the hull for as long
// as the fleet waited. So while a slot of a ship in flight lies in a station (or another fixed body) of the player's
// sector, the point keeps its pace and the fleet does not stop to regroup; the ships close up once it is clear.
bool Fleet::HasSlotInsideObstacle() const {
    if (!GetSector() || !IsInActiveSector()) return false;
    const PhysicsSpace& space = GetSector()->GetPhysicsSpace();
    const LayerMask obstacles = GameController::Instance()->StaticNonOverlappingMask;
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<Unit> ship = pilot->GetCurrentUnit();
        if (!ship || ship->GetSector() != GetSector() || ship->IsDocked()) continue;
        const Vector3 slot = GetSector()->ToWorldPosition(GetPilotFleetFormationSectorPosition(*pilot));
        if (space.CheckSphere(slot, ship->GetComponents()->GetWidth() / 2, obstacles, Triggers::Ignore)) return true;
    }
    return false;
}

float Fleet::GetCachedMinMoveSpeed() {
    if (minMoveSpeed < 0 || Time::Now() - lastGroupMinMoveSpeedCalculation > SlowestSpeedMaxAge) {
        minMoveSpeed = AIGroupMinMoveSpeedCalculator::Calculate(*this);
        lastGroupMinMoveSpeedCalculation = Time::Now();
    }
    return minMoveSpeed;
}

float Fleet::CalculateMoveSpeed() {
    const float slowest = GetCachedMinMoveSpeed();
    return IsUnderAttack() ? 2 * slowest : std::min(slowest, preferredSpeed);
}

float Fleet::CalculatePreferredSpeed() {
    return CalculatePreferredMoveSpeed(GetCachedMinMoveSpeed() * MinSpdMultiplier);
}

float Fleet::CalculatePreferredMoveSpeed(float minMovementSpeed) { return minMovementSpeed * MinSpdMultiplier; }

float Fleet::GetDistanceScorePerMetreTravelled() { return GetDistanceScorePerMetreTravelled(GetCachedMinMoveSpeed()); }

float Fleet::GetDistanceScorePerMetreTravelled(float groupMinSpd) {
    return EngineKVO::Instance()->EconomySettings->AITradeSearchScorePerMetreTravelled *
           Lerp(3.0f, 1.0f, groupMinSpd / JumpSpdRefValue);
}
