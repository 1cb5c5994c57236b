#pragma once

#include "Math/Vector.h"

// Distance from the main camera, for deciding whether an effect is worth making. Without a camera everything is
// far away.
namespace CameraDistance {

float To(Vector3 worldPosition);

}  // namespace CameraDistance
