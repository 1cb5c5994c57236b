/*
 * Derives a camera's axes and side planes once, so that each visibility test is a few dot
 * products.
 */
#include "Platform/Rendering/Pipeline/View.h"

View::View(Vector3 position, Quaternion rotation, const Matrix4& projection, float farClip)
    : Position(position),
      Right(rotation * Axis::Right),
      Up(rotation * Axis::Up),
      Forward(rotation * Axis::Forward),
      ViewProjection(projection * glm::mat4_cast(Inverse(rotation))),
      FarClip(farClip),
      heightPerDepth(2 / std::abs(projection[1][1])) {
    const Vector3 across = Right * projection[0][0];
    const Vector3 upward = Up * projection[1][1];
    // Normalized, so that a dot product with them is a distance that can be compared with a
    // radius.
    sideNormals = {Normalized(Forward + across), Normalized(Forward - across), Normalized(Forward + upward),
                   Normalized(Forward - upward)};
}

bool View::Sees(Vector3 centre, float radius) const {
    const Vector3 offset = centre - Position;
    for (const Vector3& normal : sideNormals) {
        // Rejects only spheres wholly outside one plane; one near a corner may pass unseen.
        if (Dot(offset, normal) < -radius) return false;
    }
    return Dot(offset, Forward) - radius <= FarClip;
}
