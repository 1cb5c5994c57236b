/*
 * Works out bounds, inverse and scale from the two axes.
 */
#include "Platform/Widgets/Affine2.h"

Rect Affine2::GetBounds(const Rect& rect) const {
    // A 4 by 2 rectangle turned a quarter reaches 1 by 2 from its centre.
    const Vector2 reach = (glm::abs(X) * rect.width + glm::abs(Y) * rect.height) / 2.f;
    const Vector2 centre = Apply(rect.GetCentre());
    return Rect::FromCorners(centre - reach, centre + reach);
}

Affine2 Affine2::GetInverse() const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (determinant == 0) return {};
    Affine2 inverse{Vector2(Y.y, -X.y) / determinant, Vector2(-Y.x, X.x) / determinant, {}};
    // Needs the inverted axes set above.
    inverse.Origin = -inverse.ApplyToDirection(Origin);
    return inverse;
}

float Affine2::GetScale() const { return std::max(Length(X), Length(Y)); }
