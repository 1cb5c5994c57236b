/*
 * Stores a corner and a size, and derives the other corner, the centre and the overlap tests from
 * them. Sizes are not checked: a zero or negative one marks an empty rectangle, and Overlaps
 * relies on this.
 */
#pragma once

#include <algorithm>

#include "Math/Vector.h"

// An axis-aligned rectangle from its lowest corner. On the screen y is up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 GetMin() const { return {x, y}; }
    Vector2 GetMax() const { return {x + width, y + height}; }
    Vector2 GetSize() const { return {width, height}; }
    Vector2 GetCentre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vector2 point) const {
        // The upper edges are left out, so a point on a shared border belongs to just one of two
        // neighbours.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        // Rectangles that are apart give a negative size: x ranges 0..2 and 5..6 give x = 5, width
        // = -3. Touching ones give 0.
        return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                           {std::min(x + width, other.x + other.width), std::min(y + height, other.y + other.height)});
    }
    bool operator==(const Rect&) const = default;
};
