#pragma once

#include <span>

#include "Math/Colour.h"

// Colour ramps for showing a value, such as the colour of a shield as it weakens.
namespace Drawing {

// Samples evenly spaced colours over 0..1. Throws if there are none.
Colour MultiLevelColorLerp(std::span<const Colour> colours, float value);

}  // namespace Drawing
