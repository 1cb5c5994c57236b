#pragma once

#include "Math/Keyframes.h"

// In content: a number, evenly spaced values over 0..1 ([0, 1, 0]), or times with values ({0: 1, 0.8: 1, 1: 0}).
using Curve = Keyframes<float>;
