/*
 * Tests the wanted position first and then candidates on widening rings, and returns the first
 * that is free. Distances and positions are local to the sector; IsOverlapping converts them to
 * world positions for the physics query.
 */
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"

#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Math/Random.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Utils/LogWrapper.h"

namespace PhysicsNonOverlappingPositionFinder {

bool IsOverlapping(const Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask) {
    return sector.GetPhysicsSpace().CheckSphere(sector.ToWorldPosition(sectorPosition), radius, mask);
}

std::optional<Vector3> FindSectorPositionOrNull(const Sector& sector, Vector3 wanted, float radius, LayerMask mask,
                                                int rings) {
    if (!IsOverlapping(sector, wanted, radius, mask)) return wanted;

    constexpr float SmallestRing = 10;
    constexpr float RingGap = 40;
    // Ring candidates must have a tenth more room than asked for. The bound shrinks by the same
    // amount, so that the whole sphere fits inside it and not just its centre.
    const float clearance = radius * 1.1f;
    const float bound = GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginUpperBound - clearance;
    // A random first direction keeps repeated searches from all filling the same side first; the
    // modulo below still tries each of the six once per ring.
    const int firstDirection = Random::Range(0, NumDirectionChecks);
    // For a radius of 100 the clearance is 110, so the rings lie at 165, 390, 615 and 840.
    float distance = std::max(clearance * IncrementMultiplier, SmallestRing);
    for (int ring = 0; ring < rings; ++ring, distance += (clearance + RingGap) * IncrementMultiplier) {
        for (int i = 0; i < NumDirectionChecks; ++i) {
            const int direction = (firstDirection + i) % NumDirectionChecks;
            const Vector3 candidate =
                wanted + DirectionFromYaw(360.0f * static_cast<float>(direction) / NumDirectionChecks) * distance;
            if (UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(bound, candidate) &&
                !IsOverlapping(sector, candidate, clearance, mask))
                return candidate;
        }
    }
    if (LogWrapper::LogMsgs)
        Log::Warning(
            "Max attempts {0} reached when trying to find safe deployment position in {1} at position {2} with radius: "
            "{3}",
            rings, sector.Name, wanted, clearance);
    return std::nullopt;
}

Vector3 FindSectorPosition(const Sector& sector, Vector3 wanted, float radius, LayerMask mask, int rings) {
    return FindSectorPositionOrNull(sector, wanted, radius, mask, rings).value_or(wanted);
}

}  // namespace PhysicsNonOverlappingPositionFinder
