#pragma once

#include <vector>

#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Platform/Physics/PhysicsSpace.h"

class Sector;
class Unit;

// Shorthands for the sources of factions and their AI.

double ScenarioNow();
EngineDebugInfo& DebugCounters();
bool IsAlive(Ref<Unit> unit);

// A horizontal offset in a random direction, of a random length within the range.
Vector3 RandomOffset(float minDistance, float maxDistance);

// The units on the given layers that touch a sphere.
std::vector<Ref<Unit>> FindUnitsNear(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask,
                                     Triggers triggers = Triggers::Include);
// The same about a point given in the world's coordinates.
std::vector<Ref<Unit>> FindUnitsAround(Sector& sector, Vector3 worldPosition, float radius, LayerMask mask,
                                       Triggers triggers = Triggers::Include);
