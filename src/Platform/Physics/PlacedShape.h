#pragma once

#include "Platform/Physics/Collider.h"

// A collider's shape where it stands: a box grown by a radius.
struct PlacedShape {
    Vector3 Centre;
    Quaternion Rotation;
    Vector3 HalfExtents;
    float Radius = 0;

    // In the coordinates of `frame`, an ancestor of the collider; in the world's if that is null.
    static PlacedShape Of(const Collider& collider, const SceneObject* frame);
    // The same for a caller that has the collider's object at hand, which spares reading the collider for it.
    static PlacedShape Of(const Collider& collider, const SceneObject& object, const SceneObject* frame);

    bool IsSphere() const { return HalfExtents == Vector3(); }
    Bounds GetBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;
    bool TouchesSphere(Vector3 centre, float radius) const;
    bool Touches(const PlacedShape& other) const;
    // Where a sphere moving along the ray first touches; none if it touches at the start. The hit names no collider.
    std::optional<RaycastHit> Sweep(const Ray& ray, float radius, float maxDistance) const;

private:
    Vector3 ClosestPointOfBox(Vector3 point) const;
};
