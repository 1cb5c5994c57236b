#pragma once

#include "Platform/Scene/Time.h"

// For the scene's animations, which run either on the game's clock or, so as to go on in a pause, on the real one.
namespace SceneClock {

inline float Now(bool useRealTime) { return useRealTime ? Time::Real() : Time::Now(); }
inline float Delta(bool useRealTime) { return useRealTime ? Time::RealDelta() : Time::Delta(); }

}  // namespace SceneClock
