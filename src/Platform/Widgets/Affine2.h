#pragma once

#include "Math/Rect.h"
#include "Math/Vector.h"

// A map of the plane: where the two axes point and where the origin lands.
struct Affine2 {
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin;

    Vector2 ApplyToDirection(Vector2 direction) const { return X * direction.x + Y * direction.y; }
    Vector2 Apply(Vector2 point) const { return Origin + ApplyToDirection(point); }
    Rect GetBounds(const Rect& rect) const;
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyToDirection(inner.X), ApplyToDirection(inner.Y), Apply(inner.Origin)};
    }

    Affine2 GetInverse() const;  // the identity for a map that flattens the plane
    float GetScale() const;      // of the longer axis
    bool IsUpright() const { return X.y == 0 && Y.x == 0 && X.x > 0 && Y.y > 0; }
};
