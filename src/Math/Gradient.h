#pragma once

#include "Math/Colour.h"
#include "Math/Keyframes.h"

// Written in content like a Curve, with colours for values.
using Gradient = Keyframes<Colour>;
