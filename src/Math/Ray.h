/*
 * A start point and a normalised direction, so that the distance given to GetPoint is a true
 * length; a zero direction stays at Origin.
 */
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
};
