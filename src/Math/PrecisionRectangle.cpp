/*
 * Implements a rectangle held as its left border X, top border Y and a size, with y growing
 * upward, so the bottom lies below Y by the height. Borders belong to the rectangle in every test,
 * which lets one of zero width or height still contain points; Line::Intersection relies on this
 * for vertical and horizontal segments.
 */
#include "Math/PrecisionRectangle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void RefuseNegativeSize(float value) {
    if (value < 0) throw std::invalid_argument("Negative parameter");
}

// The rectangle between these borders, which the caller has checked are in order.
PrecisionRectangle RectangleFromBorders(float left, float top, float right, float bottom) {
    return {left, top, right - left, top - bottom};
}

}  // namespace

// The corners may come in any order: (4, 2) and (1, 6) give X 1, Y 6, width 3 and height 4.
PrecisionRectangle::PrecisionRectangle(Vector2 corner, Vector2 oppositeCorner)
    : X(std::min(corner.x, oppositeCorner.x)),
      Y(std::max(corner.y, oppositeCorner.y)),
      width(std::abs(corner.x - oppositeCorner.x)),
      height(std::abs(corner.y - oppositeCorner.y)) {}

PrecisionRectangle::PrecisionRectangle(float x, float y, float width, float height)
    : X(x), Y(y), width(width), height(height) {
    RefuseNegativeSize(width);
    RefuseNegativeSize(height);
}

void PrecisionRectangle::SetWidth(float value) {
    width = value;
    RefuseNegativeSize(value);
}

void PrecisionRectangle::SetHeight(float value) {
    height = value;
    RefuseNegativeSize(value);
}

bool PrecisionRectangle::Contains(Vector2 point) const {
    return point.x >= X && point.x <= GetRight() && point.y >= GetBottom() && point.y <= Y;
}

bool PrecisionRectangle::Contains(const PrecisionRectangle& other) const {
    return other.X >= X && other.GetRight() <= GetRight() && other.GetBottom() >= GetBottom() && other.Y <= Y;
}

bool PrecisionRectangle::Intersects(const PrecisionRectangle& other) const {
    // Two rectangles meet when neither starts beyond the other's end on either axis; a shared edge
    // or corner is enough.
    return other.X <= GetRight() && X <= other.GetRight() && other.GetBottom() <= Y && GetBottom() <= other.Y;
}

PrecisionRectangle PrecisionRectangle::Merge(const PrecisionRectangle& other) const {
    // Takes the outermost border on each side, so the result also covers any space between the
    // two.
    return RectangleFromBorders(std::min(X, other.X), std::max(Y, other.Y), std::max(GetRight(), other.GetRight()),
                                std::min(GetBottom(), other.GetBottom()));
}

PrecisionRectangle PrecisionRectangle::CalcIntersectingRectangle(const PrecisionRectangle& other) const {
    // This must come first: for separate rectangles the inner borders would be out of order, and
    // the constructor would throw on the negative size.
    if (!Intersects(other)) return {};
    // Takes the innermost border on each side; rectangles that merely touch give a result of zero
    // width or height.
    return RectangleFromBorders(std::max(X, other.X), std::min(Y, other.Y), std::min(GetRight(), other.GetRight()),
                                std::max(GetBottom(), other.GetBottom()));
}
