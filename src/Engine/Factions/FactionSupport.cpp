#include "Engine/Factions/FactionSupport.h"

#include "Common/RequestLine.h"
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
    return FindUnitsAround(sector, sector.ToWorldPosition(sectorPosition), radius, mask, triggers);
}

std::vector<Ref<Unit>> FindUnitsAround(Sector& sector, Vector3 worldPosition, float radius, LayerMask mask,
                                       Triggers triggers) {
    // Scans run one at a time, so one buffer serves them all.
    static std::vector<ColliderOverlap> colliders;
    sector.GetPhysicsSpace().OverlapSphere(worldPosition, radius, mask, triggers, colliders);
    std::vector<Ref<Unit>> units;
    units.reserve(colliders.size());
    // Each collider keeps the unit of its object as its tag once found: a unit never leaves its object, so a tag that
    // still points at a unit is that object's, and most colliders are found without reading anything else of them.
    // A sector gone cold keeps neither the tags nor their entries in the caches, and reading them one collider after
    // another waits on each in turn: so all the tags are asked for first, then each one's entry, and they arrive
    // together.
    for (const ColliderOverlap& collider : colliders) RequestLine(&collider.GetTag());
    for (const ColliderOverlap& collider : colliders) collider.GetTag().RequestEntry();
    for (const ColliderOverlap& collider : colliders) {
        AnyRef& tag = collider.GetTag();
        Ref<Unit> unit;
        static_cast<AnyRef&>(unit) = tag;
        if (!unit) {
            unit = collider.GetObject()->GetComponent<Unit>();
            tag = unit;
        }
        if (unit) units.push_back(unit);
    }
    return units;
}
