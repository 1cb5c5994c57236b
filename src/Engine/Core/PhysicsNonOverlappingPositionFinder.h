#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Finds room for something in a sector: at the wanted position, or else on rings of six directions around it.
namespace PhysicsNonOverlappingPositionFinder {

inline constexpr int NumDirectionChecks = 6;
inline constexpr float IncrementMultiplier = 1.5f;

std::optional<Vector3> FindSectorPositionOrNull(const Sector& sector, Vector3 wanted, float radius, LayerMask mask,
                                                int rings = 4);
// The wanted position when there is no room anywhere.
Vector3 FindSectorPosition(const Sector& sector, Vector3 wanted, float radius, LayerMask mask, int rings = 4);
bool IsOverlapping(const Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask);

}  // namespace PhysicsNonOverlappingPositionFinder
