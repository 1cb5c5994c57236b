/*
 * Keeps a box as centre and half size, which makes the overlap test a comparison of distances; the
 * corners are worked out when needed.
 */
#pragma once

#include <glm/common.hpp>

#include "Math/Vector.h"

// An axis-aligned box.
struct Bounds {
    Vector3 Centre;
    Vector3 Extents;  // half the size

    // Each component of min must not exceed that of max, or the extents turn negative.
    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 GetMin() const { return Centre - Extents; }
    Vector3 GetMax() const { return Centre + Extents; }
    Vector3 GetSize() const { return Extents * 2.f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, GetMin(), GetMax()); }
    // A point is tested as a box of zero size, so the surface counts as inside.
    bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const {
        // Per axis, the space between the boxes: centres 5 apart with extents 2 and 3 leave 0, and
        // touching counts as intersecting.
        const Vector3 gap = glm::abs(other.Centre - Centre) - Extents - other.Extents;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
    }
};
