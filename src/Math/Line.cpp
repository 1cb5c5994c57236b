#include "Math/Line.h"

std::optional<float> Line::IntersectionDist(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    constexpr float MinSquaredLength = 1e-10f;
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 p = p2 - p1;
    const Vector2 q = q2 - q1;
    const float determinant = cross(p, q);
    if (LengthSquared(p) < MinSquaredLength || LengthSquared(q) < MinSquaredLength || determinant == 0)
        return std::nullopt;

    const float alongP = cross(q, p1 - q1) / determinant;
    const float alongQ = cross(p, p1 - q1) / determinant;
    return alongP > 0 && alongP < 1 && alongQ > 0 && alongQ < 1 ? std::optional(alongP) : std::nullopt;
}
