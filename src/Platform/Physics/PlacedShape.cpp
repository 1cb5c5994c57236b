#include "Platform/Physics/PlacedShape.h"

namespace {
constexpr int MostRefinements = 32;
constexpr float TouchingGap = 1e-3f;
}  // namespace

PlacedShape PlacedShape::Of(const Collider& collider, const SceneObject* frame) {
    return Of(collider, collider.GetObject(), frame);
}

PlacedShape PlacedShape::Of(const Collider& collider, const SceneObject& own, const SceneObject* frame) {
    Vector3 centre = collider.Centre, scale(1);
    Quaternion rotation;
    // Each step reads the one line of the object that holds its pose and its parent: a ship placed again as a scan
    // catches up with its move, which the ship's own steps have asked for, reads nothing of its sector's object.
    for (const SceneObject* object = &own; object != frame; object = object->GetParentObject()) {
        centre = object->GetLocalPosition() + object->GetLocalRotation() * (object->GetLocalScale() * centre);
        rotation = object->GetLocalRotation() * rotation;
        scale *= object->GetLocalScale();
    }
    const Collider::Shape shape = collider.ShapeAt(glm::abs(scale));
    return {centre, rotation, shape.HalfExtents, shape.Radius};
}

Bounds PlacedShape::GetBounds() const {
    Vector3 extents(Radius);
    if (!IsSphere()) {
        const glm::mat3 axes = glm::mat3_cast(Rotation);
        for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * HalfExtents[axis];
    }
    return {Centre, extents};
}

Vector3 PlacedShape::ClosestPointOfBox(Vector3 point) const {
    if (IsSphere()) return Centre;
    return Centre + Rotation * glm::clamp(Inverse(Rotation) * (point - Centre), -HalfExtents, HalfExtents);
}

Vector3 PlacedShape::ClosestPoint(Vector3 point) const { return MoveTowards(ClosestPointOfBox(point), point, Radius); }

bool PlacedShape::TouchesSphere(Vector3 centre, float radius) const {
    const float reach = radius + Radius + TouchingGap;
    return LengthSquared(ClosestPointOfBox(centre) - centre) <= reach * reach;
}

// Projecting back and forth between two convex shapes closes in on their nearest points.
bool PlacedShape::Touches(const PlacedShape& other) const {
    Vector3 onOther = other.Centre;
    const int rounds = IsSphere() || other.IsSphere() ? 1 : MostRefinements;
    for (int round = 0; round < rounds; ++round) {
        onOther = other.ClosestPointOfBox(ClosestPointOfBox(onOther));
        if (TouchesSphere(onOther, other.Radius)) return true;
    }
    return false;
}

// Each round advances to the plane that touches the shape at its nearest point, which can never pass a convex shape.
std::optional<RaycastHit> PlacedShape::Sweep(const Ray& ray, float radius, float maxDistance) const {
    if (TouchesSphere(ray.Origin, radius)) return std::nullopt;
    PlacedShape nearOrigin = *this;  // for precision
    nearOrigin.Centre -= ray.Origin;

    RaycastHit hit;
    for (int round = 0; round < MostRefinements; ++round) {
        const Vector3 position = ray.Direction * hit.Distance;
        const Vector3 away = position - nearOrigin.ClosestPointOfBox(position);
        const float gap = Length(away) - Radius - radius;
        if (Length(away) > TouchingGap) hit.Normal = Normalized(away);
        if (gap <= TouchingGap) break;
        const float closing = -Dot(ray.Direction, hit.Normal);
        if (!(closing > 0)) return std::nullopt;
        hit.Distance += gap / closing;
        if (hit.Distance > maxDistance) return std::nullopt;
    }
    hit.Point = ray.GetPoint(hit.Distance) - hit.Normal * radius;
    return hit;
}
