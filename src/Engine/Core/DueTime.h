#pragma once

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Resting.h"

// An object whose update has nothing to do until a clock passes a time ("nothing until now > t") rests from its
// update until then, so that a large universe's factions cost nothing in the frames between their due times. The
// clocks are compared in single precision, some as a difference of two times, so a rest ends a little before the
// time: a hundred-thousandth of it, far more than their rounding and far less than a frame. Waking early is always
// safe, since the update then finds nothing due and rests again.
namespace DueTime {

inline float WakeBefore(float due) { return due - std::max(1e-4f, std::abs(due) * 1e-5f); }

// Minus infinity, a time already passed or none at all (NaN) leave the update running every frame.
inline void RestUpdateUntil(Component& component, float due) {
    Resting::Until(component, ComponentKind::Update, std::isinf(due) ? due : WakeBefore(due));
}

inline void WakeUpdate(Component& component) { Resting::Set(component, ComponentKind::Update, false); }

}  // namespace DueTime
