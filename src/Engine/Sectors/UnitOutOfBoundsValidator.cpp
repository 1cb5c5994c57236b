/*
 * Checks fleets, units and wormhole exits against the sector bounds in the game settings and logs
 * those outside. Nothing is moved or corrected. ValidateAll runs the three sweeps, which all use
 * the upper bound; the lower bound serves only callers of IsLocalPositionWithinLowerBounds.
 */
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

namespace UnitOutOfBoundsValidator {
namespace {

// Greatest length of a docked unit's local position before a warning is logged.
constexpr float MaxDockedOffset = 1000;

const UniverseBoundsSettings& BoundsSettings() { return *GameSettings::Current().universeBoundsSettings; }

}  // namespace

bool IsLocalPositionWithinBounds(Vector3 localPosition) {
    return IsLocalPositionWithinBounds(BoundsSettings().MaxUnitDistanceFromOriginUpperBound, localPosition);
}

bool IsLocalPositionWithinBounds(float maxDistance, Vector3 localPosition) {
    // Height is ignored and the edge counts as inside: with a limit of 500, (500, 80, -500) passes
    // and (501, 0, 0) does not.
    return std::abs(localPosition.x) <= maxDistance && std::abs(localPosition.z) <= maxDistance;
}

bool IsLocalPositionWithinLowerBounds(Vector3 localPosition) {
    return IsLocalPositionWithinBounds(BoundsSettings().MaxUnitDistanceFromOriginLowerBound, localPosition);
}

void ValidateAll() {
    ValidateFleets();
    ValidateUnits();
    ValidateWormholeTargets();
}

void ValidateFleets() {
    for (const Ref<Faction>& faction : EngineKVO::Instance()->GetFactions())
        for (const Ref<Fleet>& fleet : faction->GetFleets())
            if (fleet && fleet->IsValid()) ValidateFleet(*fleet);
}

void ValidateFleet(const Fleet& fleet) {
    const Vector3 position = fleet.GetObject().GetLocalPosition();
    if (!IsLocalPositionWithinBounds(position))
        Log::Error("Fleet \"{0}\" out of sector {1} bounds. LocalPos: {2}", fleet, fleet.GetSector(), position);
}

void ValidateUnits() {
    EngineKVO::Instance()->EnumerateUnits(
        [](Unit& unit) { ValidateUnit(unit, BoundsSettings().MaxUnitDistanceFromOriginUpperBound); });
}

void ValidateUnit(Ref<Unit> unit, float maxDistance) {
    // Planets are exempt from the bounds. A null or destroyed unit is passed over, so callers need
    // not filter.
    if (!unit || !unit->IsValidAndNotDestroyed() || unit->GetUnitType() == UnitType::Planet) return;
    const Vector3 position = unit->GetObject().GetLocalPosition();
    // A docked unit is measured by the full length of its local position, height included, and not
    // by the sector's square.
    if (unit->IsDocked()) {
        if (Length(position) > MaxDockedOffset)
            Log::Warning("Unit {0} is docked but local position is very high: Local position: {1}", unit, position);
    } else if (!IsLocalPositionWithinBounds(maxDistance, position)) {
        Log::Error("Unit \"{0}\" out of sector {1} bounds. LocalPos: {2}", unit, unit->GetSector(), position);
    }
}

void ValidateWormholeTargets() {
    EngineKVO::Instance()->EnumerateUnitsOfType(UnitType::Wormhole, [](Unit& gate) {
        // Covers both kinds of exit: the target gate's position, or the manual one where there is
        // no target gate.
        const Vector3 exit = gate.GetWormholeComponent()->GetTargetSectorPosition();
        if (!IsLocalPositionWithinBounds(exit))
            Log::Warning("Wormhole {0} has target sector position out of bounds: {1}", gate, exit);
    });
}

}  // namespace UnitOutOfBoundsValidator
