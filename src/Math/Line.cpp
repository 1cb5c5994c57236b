/*
 * Keeps a segment's derived values in step with its end points, and finds where segments or lines
 * meet. The static functions on bare points use cross products and count only crossings strictly
 * inside both segments. The one on Line objects uses gradients and intercepts, can extend either
 * line without end, and includes the end points of a bounded one.
 */
#include "Math/Line.h"

#include <cmath>

namespace {

// Compared with squared lengths, so segments shorter than about 1e-5 count as having no length.
constexpr float MinSquaredSegmentLength = 1e-10f;

float Cross2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Line::Line(Vector2 p1, Vector2 p2) : p1(p1), p2(p2) { Recalculate(); }

void Line::SetP1(Vector2 value) {
    p1 = value;
    Recalculate();
}

void Line::SetP2(Vector2 value) {
    p2 = value;
    Recalculate();
}

void Line::Recalculate() {
    // Exact comparison is what the gradient needs: only an equal x would divide by zero below. A
    // segment whose ends coincide is both vertical and horizontal.
    isVertical = p1.x == p2.x;
    isHorizontal = p1.y == p2.y;
    length = std::sqrt(LengthSquared(p2 - p1));
    gradiant = isVertical ? std::nullopt : std::optional((p1.y - p2.y) / (p1.x - p2.x));
}

bool Line::IsZerolLength() const { return LengthSquared(p2 - p1) < MinSquaredSegmentLength; }

std::optional<float> Line::GetYIntersect() const {
    if (!gradiant) return std::nullopt;
    return p1.y - *gradiant * p1.x;
}

PrecisionRectangle Line::ToRectangle() const { return {p1, p2}; }

std::optional<float> Line::IntersectionDist(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const Vector2 p = p2 - p1;
    const Vector2 q = q2 - q1;
    const float determinant = Cross2D(p, q);
    if (LengthSquared(p) < MinSquaredSegmentLength || LengthSquared(q) < MinSquaredSegmentLength || determinant == 0)
        return std::nullopt;

    // For (0,0)-(4,0) and (1,-1)-(1,1) the determinant is 8, alongP is 2/8 = 0.25 and alongQ is
    // 4/8 = 0.5, so they cross a quarter of the way along the first.
    const float alongP = Cross2D(q, p1 - q1) / determinant;
    const float alongQ = Cross2D(p, p1 - q1) / determinant;
    return alongP > 0 && alongP < 1 && alongQ > 0 && alongQ < 1 ? std::optional(alongP) : std::nullopt;
}

std::optional<Vector2> Line::Intersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const std::optional<float> along = IntersectionDist(p1, p2, q1, q2);
    if (!along) return std::nullopt;
    return p1 + (p2 - p1) * *along;
}

std::optional<Vector2> Line::Intersection(const Line& line1, const Line& line2, bool line1Infinite,
                                          bool line2Infinite) {
    // A vertical or horizontal line keeps its fixed coordinate exactly, so that its zero-width bounds still hold the
    // point.
    const auto meet = [](const Line& a, const Line& b) -> std::optional<Vector2> {
        if (a.IsVertical() && b.IsVertical()) return std::nullopt;
        if (a.IsVertical()) {
            const float x = a.p1.x;
            return Vector2{x, b.IsHorizontal() ? b.p1.y : *b.gradiant * x + *b.GetYIntersect()};
        }
        if (b.IsVertical()) return std::nullopt;  // the caller tries the other way round
        // Parallel lines have no single meeting point, even when they coincide, and would divide
        // by zero below.
        if (*a.gradiant == *b.gradiant) return std::nullopt;
        // For y = x and y = -x + 4 this is (4 - 0) / (1 + 1) = 2.
        const float x = (*b.GetYIntersect() - *a.GetYIntersect()) / (*a.gradiant - *b.gradiant);
        const float y = a.IsHorizontal() ? a.p1.y : b.IsHorizontal() ? b.p1.y : *a.gradiant * x + *a.GetYIntersect();
        return Vector2{x, y};
    };
    // Puts a lone vertical line first, since meet handles that case only for its first argument.
    const std::optional<Vector2> point =
        line2.IsVertical() && !line1.IsVertical() ? meet(line2, line1) : meet(line1, line2);
    if (!point) return std::nullopt;
    // The point already lies on the line, so being within the bounds means being on the segment.
    if (!line1Infinite && !line1.ToRectangle().Contains(*point)) return std::nullopt;
    if (!line2Infinite && !line2.ToRectangle().Contains(*point)) return std::nullopt;
    return point;
}
