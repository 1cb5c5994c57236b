#pragma once

#include <optional>

#include "Math/Vector.h"

// A segment in a plane.
struct Line {
    // The fraction of the way from p1 to p2 at which that segment crosses q1-q2. Touching is not crossing.
    static std::optional<float> IntersectionDist(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);
};
