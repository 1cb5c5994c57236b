#pragma once

#include "Math/Vector.h"

// An axis-aligned rectangle of the universe map, held by its top-left corner with y growing upwards: the bounds of
// a connection between two sectors. Unlike Rect, its borders belong to it.
class PrecisionRectangle {
public:
    float X = 0;  // left
    float Y = 0;  // top

    PrecisionRectangle() = default;
    PrecisionRectangle(Vector2 corner, Vector2 oppositeCorner);       // any two opposite corners, in either order
    PrecisionRectangle(float x, float y, float width, float height);  // throws on a negative size

    // A negative size is stored, then refused with std::invalid_argument.
    float GetWidth() const { return width; }
    void SetWidth(float value);
    float GetHeight() const { return height; }
    void SetHeight(float value);

    float GetLeft() const { return X; }
    float GetRight() const { return X + width; }
    void SetRight(float right) { X = right - width; }  // moves the rectangle
    float GetTop() const { return Y; }
    float GetBottom() const { return Y - height; }
    void SetBottom(float bottom) { Y = bottom + height; }  // moves the rectangle
    Vector2 GetCenter() const { return {X + width / 2, Y - height / 2}; }

    bool Contains(Vector2 point) const;
    bool Contains(const PrecisionRectangle& other) const;             // wholly inside
    bool Intersects(const PrecisionRectangle& other) const;           // touching counts
    PrecisionRectangle Merge(const PrecisionRectangle& other) const;  // the smallest rectangle holding both
    PrecisionRectangle CalcIntersectingRectangle(const PrecisionRectangle& other) const;  // empty when apart

    bool operator==(const PrecisionRectangle&) const = default;

private:
    float width = 0;
    float height = 0;
};
