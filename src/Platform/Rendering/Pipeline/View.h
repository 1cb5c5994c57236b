#pragma once

#include <array>

#include "Math/Quaternion.h"

// What one camera can see in one frame.
struct View {
    View() = default;
    View(Vector3 position, Quaternion rotation, const Matrix4& projection, float farClip);

    // Whether any of a sphere may be in sight.
    bool Sees(Vector3 centre, float radius) const;
    float GetDepthOf(Vector3 point) const { return Dot(point - Position, Forward); }
    // How much of the world the view spans from bottom to top, as far away as the point. Negative behind the camera.
    float GetHeightAt(Vector3 point) const { return GetDepthOf(point) * heightPerDepth; }

    Vector3 Position;
    Vector3 Right;
    Vector3 Up;
    Vector3 Forward;
    Matrix4 ViewProjection;  // of positions relative to the camera
    float FarClip = 0;

private:
    std::array<Vector3, 4> sideNormals;  // pointing inward
    float heightPerDepth = 0;
};
