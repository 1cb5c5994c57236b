#pragma once

#include <optional>

#include "Math/Vector.h"

// A half-line.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;  // unit length

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }

    // None when the plane is parallel to the ray or behind it.
    std::optional<float> DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
        const float approach = Dot(Direction, normal);
        if (std::abs(approach) < 1e-7f) return std::nullopt;
        const float distance = Dot(pointOnPlane - Origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};
