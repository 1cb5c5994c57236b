#pragma once

#include "Platform/Scene/ComponentKind.h"

class Component;

// A component that overrides a hook but knows that it has nothing to do there for a while can rest from it: each
// pass of the hook then steps over it, in its place among the others, without calling it, until it is woken. The
// order in which the others are called stays the same. Being enabled again wakes it.
namespace Resting {

void Set(Component& component, ComponentKind::Hook hook, bool resting);

// Rests until the first pass of the hook that begins once Time::Now() has reached the given time, or until it is
// woken before. A component that is due at a known time is then not touched at all in the frames between: with a
// thousand factions, that is what keeps them out of the caches. An infinite time rests until woken.
void Until(Component& component, ComponentKind::Hook hook, float time);

}  // namespace Resting
