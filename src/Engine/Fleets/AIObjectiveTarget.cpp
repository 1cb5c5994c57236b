#include "Engine/Fleets/AIObjectiveTarget.h"

#include <cstddef>
#include <memory>
#include <type_traits>

#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Units/Unit.h"

// The fields that a fleet's tick reads lie in the first line (see the class).
static_assert(offsetof(AIObjectiveTarget, ArrivalThreshold) + sizeof(float) <= 64);

void AIObjectiveTarget::SetTargetSectorObject(Ref<SectorObject> value) {
    targetSceneObject = value;
    HadTargetSceneObject = static_cast<bool>(value);
    if (!value) return;
    OriginalSector = value->GetSector();
    SectorPosition = value->GetSectorPosition();
}

Ref<SectorObject> AIObjectiveTarget::GetTargetRootSceneObject() const {
    if (const Ref<Unit> unit = targetSceneObject.As<Unit>()) return unit->GetRootUnit();
    return targetSceneObject;
}

bool AIObjectiveTarget::IsMovingTarget() const { return targetSceneObject && !targetSceneObject->IsStatic(); }

Ref<Sector> AIObjectiveTarget::GetTargetSector() const {
    return targetSceneObject ? targetSceneObject->GetSector() : OriginalSector;
}

Vector3 AIObjectiveTarget::GetTargetSectorPosition() const {
    if (!targetSceneObject) return SectorPosition;
    return targetSceneObject->GetSectorPosition() +
           targetSceneObject->GetObject().GetLocalRotation() * RelativeTargetPosition;
}

Vector3 AIObjectiveTarget::GetTargetWorldPosition() const {
    return GetTargetSector()->ToWorldPosition(GetTargetSectorPosition());
}

bool AIObjectiveTarget::HasStalePath() const {
    return HasAttemptedToCalculatedPath && GetTargetSector() != LastPathCalculationTargetSector;
}

AIObjectiveTarget::InvalidNavpointResult AIObjectiveTarget::GetIsValid() const {
    using enum InvalidNavpointResult;
    if (HadTargetSceneObject && !(targetSceneObject && targetSceneObject->IsValid()))
        return NullOrInvalidTargetSectorObject;
    if (!GetTargetSector()) return NoTargetSector;
    if (TargetType != WorldNavpointTargetType::None && !targetSceneObject) return DockTargetWithNoSectorObject;
    return Valid;
}

// Keeps the path's storage: a fleet on patrol or guard is given a new target about once a tick. The target is made anew
// in its place: assigning a fresh one to it would first read whether it holds a rotation, whose flag lies alone in its
// last line, which a fleet's tick otherwise seldom reads and a large universe seldom keeps in the caches.
void AIObjectiveTarget::Reset() {
    static_assert(std::is_trivially_destructible_v<decltype(Rotation)>);
    const Ref<ActiveFleetOrder> order = SourceOrder;
    std::vector<WorldNavpoint> path = std::move(Waypoints);
    path.clear();
    std::destroy_at(this);
    std::construct_at(this);
    SourceOrder = order;
    Waypoints = std::move(path);
}
