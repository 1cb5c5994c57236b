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
    // Scans run one at a time, so one buffer serves them all.
    static std::vector<ColliderOverlap> colliders;
    sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask, triggers, colliders);
    std::vector<Ref<Unit>> units;
    units.reserve(colliders.size());
    // A unit's colliders come one after another, and share its object. Each collider keeps the unit of its object as
    // its tag once found: a unit never leaves its object, so a tag that still points at a unit is that object's.
    const SceneObject* lastObject = nullptr;
    Ref<Unit> lastUnit;
    for (const ColliderOverlap& collider : colliders) {
        if (collider.Object != std::exchange(lastObject, collider.Object)) {
            static_cast<AnyRef&>(lastUnit) = *collider.Tag;
            if (!lastUnit) {
                lastUnit = collider.Object->GetComponent<Unit>();
                *collider.Tag = lastUnit;
            }
        }
        if (lastUnit) units.push_back(lastUnit);
    }
    return units;
}
