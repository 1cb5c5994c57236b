#include "Platform/Physics/PhysicsSpace.h"

#include <algorithm>

#include "Common/RequestLine.h"

namespace {

bool IsWanted(const Collider& collider, Triggers triggers) {
    return triggers == Triggers::Include || !collider.IsTrigger();
}

// The square of a radius such that a box lying wholly within it holds only shapes that touch the sphere, or a negative
// number where rounding could make that uncertain: such a box's farthest corner is inside the sphere by far more than
// the shape test or the box could be out by in single precision at these coordinates.
float SquaredSureRadius(Vector3 centre, float radius) {
    constexpr float Share = 1.f / 64;   // of the radius, given up
    constexpr float Precision = 1e-4f;  // of the largest coordinate met: several hundred times a float's rounding
    const Vector3 reach = glm::abs(centre) + Vector3(radius);
    const float scale = std::max({reach.x, reach.y, reach.z});
    if (!(radius * Share > scale * Precision)) return -1;  // also for a radius or centre that is not finite
    const float sure = radius * (1 - Share);
    return sure * sure;
}

bool LiesWithin(const BoundsTree::Box& box, Vector3 centre, float squaredRadius) {
    // The farther face on each axis, the larger of |Min - centre| and |Max - centre|, taken with no test of signs: a
    // box's Min is never above its Max, and a difference taken the other way round is the same one negated, exactly.
    const Vector3 far = glm::max(centre - box.Min, box.Max - centre);
    return Dot(far, far) <= squaredRadius;
}

// The square of a radius such that a box lying wholly outside it holds no shape that touches the sphere, for a sphere
// whose sure radius (above) is certain: it lies out by as much as that one lies in, and by more than the shape test's
// touching gap.
float SquaredClearRadius(float radius) {
    constexpr float Share = 1.f / 64, Gap = 2e-3f;
    const float clear = radius * (1 + Share) + Gap;
    return clear * clear;
}

bool LiesOutside(const BoundsTree::Box& box, Vector3 centre, float squaredRadius) {
    const Vector3 near = glm::clamp(centre, box.Min, box.Max) - centre;
    return Dot(near, near) > squaredRadius;
}

// Whether an object and every one above it lie where the world does, unmoved, unturned and unscaled, as the active
// sector does. Below it a point in the world has the same coordinates, to the last bit but for the sign of a zero:
// its transform only adds zeros and multiplies by ones. A box about such a point is then the same box, and a walk of
// the trees, which only compares coordinates, meets what it would meet about the point worked out.
bool LiesWhereTheWorldDoes(const SceneObject& frame) {
    for (const SceneObject* object = &frame; object; object = object->GetParentObject())
        if (object->GetLocalPosition() != Vector3() || object->GetLocalRotation() != Quaternion() ||
            object->GetLocalScale() != Vector3(1))
            return false;
    return true;
}

// What orders the hits of a cast: the nearest first, and of two as near, the collider made first.
auto HitOrder(const RaycastHit& hit) { return std::pair(hit.Distance, hit.collider.GetInstanceId()); }

}  // namespace

DESCRIBE(PhysicsSpace) {}

void PhysicsSpace::OnCreated() { Collider::RejoinBelow(GetObject()); }

std::vector<Ref<Collider>> PhysicsSpace::OverlapSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers,
                                                       int maxHits) const {
    // Kept from one query to the next, so that a query allocates no more than what it returns: a pilot near the
    // camera asks every frame what touches its hull.
    thread_local std::vector<ColliderOverlap> overlaps;
    OverlapSphere(centre, radius, mask, triggers, overlaps, maxHits);
    std::vector<Ref<Collider>> found(overlaps.size());
    for (size_t i = 0; i < overlaps.size(); ++i) found[i] = overlaps[i].GetOwner();
    return found;
}

void PhysicsSpace::OverlapSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers,
                                 std::vector<ColliderOverlap>& found, int maxHits) const {
    found.clear();
    world.RequestQuery(mask);
    centre = GetObject().InverseTransformPoint(centre);
    // A scan is wide and most of what it meets lies well inside it: a box in the trees that lies wholly inside holds
    // a shape that touches, and one that lies clear outside a shape that does not, and so their proxies need not be
    // read. The others are tested by their shapes, each handed over one leaf late, its proxy asked for meanwhile, so
    // that the miss on it overlaps with the walk.
    const float sureRadius =
        triggers == Triggers::Include && world.BoxesHoldTheirShapes(mask) ? SquaredSureRadius(centre, radius) : -1;
    int pending = -1;
    const auto test = [&](int entry) {
        const PhysicsWorld::Proxy& proxy = world.ProxyAt(entry);
        if (proxy.Shape.TouchesSphere(centre, radius) && IsWanted(*proxy.Owner, triggers))
            found.push_back({&world, entry, proxy.Order});
    };
    // The shape tests are out of line and the settling by boxes inline in the walk: a wide scan settles most of what it
    // meets by the boxes alone.
    const auto testLater = [&](int entry) __attribute__((noinline)) {
        RequestLine(&world.ProxyAt(entry));
        if (pending >= 0) test(pending);
        pending = entry;
    };
    const float clearRadius = sureRadius >= 0 ? SquaredClearRadius(radius) : -1;
    const auto visit = [&](int entry, uint32_t order, const BoundsTree::Box& held) __attribute__((always_inline)) {
        if (sureRadius >= 0) {
            if (LiesWithin(held, centre, sureRadius)) {
                found.push_back({&world, entry, order});
                return;
            }
            // One in a corner of the sphere's box, clear of the sphere, need not be read either.
            if (LiesOutside(held, centre, clearRadius)) return;
        }
        testLater(entry);
    };
    // In whatever order the trees are walked, what is found is put in order below.
    world.QueryEntries</*ByLevels=*/true>({centre, Vector3(radius)}, mask, visit);
    if (pending >= 0) test(pending);
    if (found.size() > 1) std::ranges::sort(found, {}, &ColliderOverlap::Order);
    if (std::ssize(found) > maxHits) found.resize(maxHits);
}

bool PhysicsSpace::HoldsAnyOf(LayerMask mask) const { return world.HoldsAnyOf(mask); }

bool PhysicsSpace::MayFindBesides(Vector3 centre, float radius, LayerMask mask, const Collider& own) const {
    world.RequestQuery(mask);
    // A pilot in the active sector asks it every frame, and there the frame's transform would change nothing.
    if (!LiesWhereTheWorldDoes(GetObject())) centre = GetObject().InverseTransformPoint(centre);
    // The box that OverlapSphere walks the trees with: what it finds lies among what meets it.
    const uint32_t ownOrder = own.GetInstanceId();
    bool other = false;
    world.QueryEntries({centre, Vector3(radius)}, mask,
                       [&](int, uint32_t order, const BoundsTree::Box&) { other = other || order != ownOrder; });
    return other;
}

bool PhysicsSpace::CheckSphere(Vector3 centre, float radius, LayerMask mask, Triggers triggers) const {
    return !OverlapSphere(centre, radius, mask, triggers).empty();
}

std::optional<RaycastHit> PhysicsSpace::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                Triggers triggers) const {
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

template <class Found>
void PhysicsSpace::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers,
                              const Found& found) const {
    constexpr float LongestCast = 1e7f;
    const SceneObject& frame = GetObject();
    const Ray localRay(frame.InverseTransformPoint(ray.Origin), frame.InverseTransformDirection(ray.Direction));
    Bounds swept{localRay.Origin, Vector3(radius)};
    swept.Encapsulate({localRay.GetPoint(std::min(maxDistance, LongestCast)), Vector3(radius)});

    world.Query(swept, mask, [&](Collider& collider, const PlacedShape& shape) {
        if (!IsWanted(collider, triggers)) return;
        if (const std::optional<RaycastHit> hit = shape.Sweep(localRay, radius, maxDistance))
            found(RaycastHit{collider, frame.TransformPoint(hit->Point), frame.TransformDirection(hit->Normal),
                             hit->Distance});
    });
}

std::optional<RaycastHit> PhysicsSpace::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                   Triggers triggers) const {
    // The first of what SphereCastAll would give, kept as the walk goes, with no list of the others.
    std::optional<RaycastHit> nearest;
    CastSphere(ray, radius, maxDistance, mask, triggers, [&](const RaycastHit& hit) {
        if (!nearest || HitOrder(hit) < HitOrder(*nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> PhysicsSpace::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                    Triggers triggers) const {
    std::vector<RaycastHit> hits;
    CastSphere(ray, radius, maxDistance, mask, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, HitOrder);
    return hits;
}
