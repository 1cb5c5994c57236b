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
    std::vector<Ref<Unit>> units;
    for (const Ref<Collider> collider :
         sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask, triggers))
        if (const Ref<Unit> unit = collider->GetComponent<Unit>()) units.push_back(unit);
    return units;
}
