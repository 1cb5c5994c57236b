#pragma once

#include <optional>

#include "Math/PrecisionRectangle.h"
#include "Math/Vector.h"

// A segment in a plane: on the universe map, a connection between two sectors with their x and z as its x and y.
// Setting an end point works out the rest again.
class Line {
public:
    Line() = default;
    Line(Vector2 p1, Vector2 p2);

    Vector2 GetP1() const { return p1; }
    void SetP1(Vector2 value);
    Vector2 GetP2() const { return p2; }
    void SetP2(Vector2 value);

    Vector2 GetDirection() const { return p2 - p1; }  // p1 to p2, not normalised
    bool IsVertical() const { return isVertical; }
    bool IsHorizontal() const { return isHorizontal; }
    bool IsZerolLength() const;
    float GetLength() const { return length; }
    std::optional<float> GetGradiant() const { return gradiant; }  // none for a vertical segment
    std::optional<float> GetYIntersect() const;  // where the segment's line meets x = 0; none for a vertical one
    PrecisionRectangle ToRectangle() const;      // the bounds

    // The fraction of the way from p1 to p2 at which that segment crosses q1-q2. Touching is not crossing, and
    // parallel or zero-length segments never cross.
    static std::optional<float> IntersectionDist(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);
    // Where p1-p2 crosses q1-q2, on the same terms.
    static std::optional<Vector2> Intersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);
    // Where the two lines meet, from their gradients; a line that is not infinite counts only within its bounds.
    static std::optional<Vector2> Intersection(const Line& line1, const Line& line2, bool line1Infinite,
                                               bool line2Infinite);

private:
    void Recalculate();

    Vector2 p1;
    Vector2 p2;
    bool isVertical = true;
    bool isHorizontal = true;
    float length = 0;
    std::optional<float> gradiant;
};
