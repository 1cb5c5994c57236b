#pragma once

#include "Math/Vector.h"

namespace CameraDistance {

// From the main camera, for deciding whether an effect is worth making. Without a camera everything is far away.
float To(Vector3 worldPosition);

}  // namespace CameraDistance
