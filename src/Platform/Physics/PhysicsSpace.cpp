#include "Platform/Physics/PhysicsSpace.h"

#include <algorithm>

#include "Platform/Physics/PhysicsWorld.h"

namespace {

bool IsWanted(const Collider& collider, Triggers triggers) {
    return triggers == Triggers::Include || !collider.IsTrigger();
}

}  // namespace

DESCRIBE(PhysicsSpace) {}

PhysicsSpace::PhysicsSpace() : world(std::make_unique<PhysicsWorld>()) {}
PhysicsSpace::~PhysicsSpace() = default;

void PhysicsSpace::OnCreated() { Collider::RejoinBelow(GetObject()); }

std::vector<Ref<Collider>> PhysicsSpace::OverlapSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers,
                                                       int maxHits) const {
    std::vector<ColliderOverlap> overlaps;
    OverlapSphere(centre, radius, mask, triggers, overlaps, maxHits);
    std::vector<Ref<Collider>> found(overlaps.size());
    for (size_t i = 0; i < overlaps.size(); ++i) found[i] = overlaps[i].Owner;
    return found;
}

void PhysicsSpace::OverlapSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers,
                                 std::vector<ColliderOverlap>& found, int maxHits) const {
    found.clear();
    centre = GetObject().InverseTransformPoint(centre);
    world->QueryProxies({centre, Vector3(radius)}, mask, [&](const PhysicsWorld::Proxy& proxy) {
        if (proxy.Shape.TouchesSphere(centre, radius) && IsWanted(*proxy.Owner, triggers))
            found.push_back({proxy.Owner, proxy.Object, &world->TagOf(proxy), proxy.Order});
    });
    std::ranges::sort(found, {}, &ColliderOverlap::Order);
    if (std::ssize(found) > maxHits) found.resize(maxHits);
}

bool PhysicsSpace::CheckSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers) const {
    return !OverlapSphere(centre, radius, mask, triggers).empty();
}

std::optional<RaycastHit> PhysicsSpace::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                Triggers triggers) const {
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsSpace::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                   Triggers triggers) const {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, mask, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> PhysicsSpace::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                    Triggers triggers) const {
    constexpr float LongestCast = 1e7f;
    const SceneObject& frame = GetObject();
    const Ray localRay(frame.InverseTransformPoint(ray.Origin), frame.InverseTransformDirection(ray.Direction));
    Bounds swept{localRay.Origin, Vector3(radius)};
    swept.Encapsulate({localRay.GetPoint(std::min(maxDistance, LongestCast)), Vector3(radius)});

    std::vector<RaycastHit> hits;
    world->Query(swept, mask, [&](Collider& collider, const PlacedShape& shape) {
        if (!IsWanted(collider, triggers)) return;
        if (const std::optional<RaycastHit> hit = shape.Sweep(localRay, radius, maxDistance))
            hits.push_back(
                {collider, frame.TransformPoint(hit->Point), frame.TransformDirection(hit->Normal), hit->Distance});
    });
    std::ranges::sort(hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.Distance, hit.collider.GetInstanceId()); });
    return hits;
}
