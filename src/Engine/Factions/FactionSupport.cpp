#include "Engine/Factions/FactionSupport.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

double ScenarioNow() { return EngineKVO::Instance()->ScenarioElapsedTime; }

EngineDebugInfo& DebugCounters() { return *EngineKVO::Instance()->DebugInfo; }

bool IsAlive(Ref<Unit> unit) { return unit && unit->IsValidAndNotDestroyed(); }

Vector3 RandomOffset(float minDistance, float maxDistance) {
    const Vector3 direction = Geometry::RandomXZUnitVector();
    return direction * Random::Range(minDistance, maxDistance);
}

std::vector<Ref<Unit>> FindUnitsNear(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask,
                                     Triggers triggers) {
    const std::vector<Ref<Collider>> colliders =
        sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask, triggers);
    std::vector<Ref<Unit>> units;
    units.reserve(colliders.size());
    // A unit's colliders come one after another, and share its object.
    const SceneObject* lastObject = nullptr;
    Ref<Unit> lastUnit;
    for (const Ref<Collider>& collider : colliders) {
        const SceneObject& object = collider->GetObject();
        if (&object != std::exchange(lastObject, &object)) lastUnit = object.GetComponent<Unit>();
        if (lastUnit) units.push_back(lastUnit);
    }
    return units;
}
