#pragma once

// Rotations. A default Quaternion is the identity. Euler angles are degrees, applied about z, then x, then y;
// positive x pitches the nose down and positive y turns it right.

#include <glm/gtc/quaternion.hpp>

#include "Math/Vector.h"

using Quaternion = glm::quat;

Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 angles);
Vector3 EulerAngles(Quaternion rotation);  // each in [0, 360)
float EulerYaw(Quaternion rotation);  // EulerAngles(rotation).y, without the work of the other two
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);  // the identity for a zero direction
Quaternion FromToRotation(Vector3 from, Vector3 to);              // the identity if either is zero

Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);  // the identity for a degenerate one
float Dot(Quaternion a, Quaternion b);
float Angle(Quaternion a, Quaternion b);  // degrees, 0..180
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

// Scales, then rotates, then translates.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
