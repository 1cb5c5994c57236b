/*
 * Decides whether a unit may be deployed at a position by asking in turn for a sector-wide
 * objection, a position outside the bounds and a unit standing too close, with the walk over the
 * units left to last. CanBuild reports the first objection as text, and an empty text means yes.
 * CanBuildAgain gives the verdict for repeated questions and keeps a clear result in the caller's
 * ClearSite, so nothing is stored here between calls. The sector, distance and blocker checks can
 * also be asked on their own.
 */
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"

#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"

namespace BuildStationValidator {
namespace {

constexpr UnitType TypesToCheck[] = {UnitType::Station, UnitType::Asteroid, UnitType::Wormhole};
// CanBuildAgain lets the sector's blocker revision stand in for a walk over these types, so a type
// walked here but absent from that mask, or the reverse, has to fail the build.
static_assert((TypesToCheck[0] | TypesToCheck[1] | TypesToCheck[2]) == Sector::BuildBlockerKinds);

// The headquarters already there is counted only when the sector's stations may have changed since it was last seen
// to have none.
std::string FindObjectionToHeadquarters(const Sector& sector, bool stationsUnchanged = false) {
    if (!stationsUnchanged && sector.GetCountOfStationPurpose(StationPurpose::SectorControl) > 0)
        return "Sector HQ cannot be constructed because the sector already contains a Sector HQ";

    // Asked even when the station count was skipped, because control can change hands while the
    // blocker revision stays the same.
    const Ref<Faction> controller = sector.GetControllingFaction();
    if (!controller) return {};
    if (controller->IsPlayerFaction()) return "Sector HQ cannot be constructed because you already control this sector";
    return Format("Sector HQ cannot be constructed because the sector is already controlled by \"{0}\"",
                  controller->Name);
}

// An empty string means no objection. Units other than stations pass at once, so the planet and
// headquarters rules bind stations alone.
std::string FindObjectionInSector(const UnitClass& unitClass, const Sector& sector, bool stationsUnchanged = false) {
    if (unitClass.unitType != UnitType::Station) return {};
    if (unitClass.stationPurpose == StationPurpose::TradeStation && !sector.HasPlanets())
        return "Trade station can only be built in a Planet sector";
    if (unitClass.stationPurpose == StationPurpose::SectorControl)
        return FindObjectionToHeadquarters(sector, stationsUnchanged);
    return {};
}

// Returns the first blocker met, stations before asteroids before wormholes, which need not be the
// nearest. sawDockedUnit is only ever raised here, so the caller starts it at false, and it covers
// the whole walk only when no blocker cut it short.
Ref<Unit> FindBlocker(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, bool& sawDockedUnit) {
    // This is the new unit's share of the gap; the existing unit's radii are taken off in
    // IsUnitBlockingDeployment.
    const float requiredDistance = unitClass.DisplayData->Radius + unitClass.DisplayData->BuildBlockerRadius;
    const bool isMinor = unitClass.IsMinorStation() || unitClass.unitType == UnitType::Ship;
    for (const UnitType type : TypesToCheck) {
        for (const Ref<Unit> unit : sector.GetUnitsByType(type)) {
            if (!unit) continue;
            sawDockedUnit = sawDockedUnit || unit->IsDocked();
            if (IsUnitBlockingDeployment(sector, sectorPosition, *unit, requiredDistance, isMinor)) return unit;
        }
    }
    return {};
}

}  // namespace

bool CanBuildAgain(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, ClearSite& clearSite) {
    // A default ClearSite holds null pointers and so matches no site. The position must be equal
    // exactly; a site shifted even slightly gets the full check.
    const bool isSameSite = clearSite.unitClass == &unitClass && clearSite.sector == &sector &&
                            clearSite.sectorPosition == sectorPosition &&
                            clearSite.blockerRevision == sector.GetBuildBlockerRevision();
    if (isSameSite)
        return FindObjectionInSector(unitClass, sector, true).empty() &&
               UnitOutOfBoundsValidator::IsLocalPositionWithinLowerBounds(sectorPosition);

    // Emptied first, so a refusal leaves nothing behind and the next call walks the units again.
    clearSite = {};
    bool sawDockedUnit = false;
    if (!FindObjectionInSector(unitClass, sector).empty() ||
        !UnitOutOfBoundsValidator::IsLocalPositionWithinLowerBounds(sectorPosition) ||
        FindBlocker(unitClass, sector, sectorPosition, sawDockedUnit))
        return false;
    // Reached only after a walk that found no blocker, so sawDockedUnit speaks for all the units.
    if (!sawDockedUnit) clearSite = {&unitClass, &sector, sectorPosition, sector.GetBuildBlockerRevision()};
    return true;
}

bool CanBuild(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, std::string& errorMessage) {
    if (!CanBuildInSector(unitClass, sector, errorMessage)) return false;

    Ref<Unit> blocker;
    // CanBuildInSector has left errorMessage empty by now, which lets the last line read it as the
    // verdict. The blocker is dereferenced only after CheckBlockingUnits returned false, when it
    // is set.
    if (!UnitOutOfBoundsValidator::IsLocalPositionWithinLowerBounds(sectorPosition))
        errorMessage = "Build position is out of sector bounds";
    else if (!CheckBlockingUnits(unitClass, sector, sectorPosition, blocker))
        errorMessage = Format("Cannot build - too close to \"{0}\"", UnitExtensions::GetFriendlyName(*blocker));
    return errorMessage.empty();
}

bool CanBuild(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition) {
    std::string ignored;
    return CanBuild(unitClass, sector, sectorPosition, ignored);
}

bool CanBuildInSector(const UnitClass& unitClass, Sector& sector, std::string& errorMessage) {
    errorMessage = FindObjectionInSector(unitClass, sector);
    return errorMessage.empty();
}

bool CanBuildConsideringSourcePosition(Ref<Sector> buildSector, Vector3 buildSectorPosition, Ref<Sector> sourceSector,
                                       Vector3 sourceSectorPosition, std::string& errorMessage) {
    errorMessage.clear();
    // Positions are local to a sector, so their distance means something only once the sectors
    // match. Exactly 1250 away still passes.
    if (buildSector != sourceSector)
        errorMessage = "Cannot build in a different sector";
    else if (Distance(buildSectorPosition, sourceSectorPosition) > MaxDistanceFromSourcePosition)
        errorMessage = "Cannot build - too far away";
    return errorMessage.empty();
}

bool CheckBlockingUnits(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, Ref<Unit>& blockingUnit) {
    bool sawDockedUnit = false;
    blockingUnit = FindBlocker(unitClass, sector, sectorPosition, sawDockedUnit);
    return !blockingUnit;
}

// Say the new station has radius 50 and blocker radius 100, so requiredDistance is 150. An
// existing station of radius 40 and blocker radius 80 that is 260 away leaves 260 - 40 - 80 = 140
// and blocks. Were either of them minor, the 80 would not be taken off and 220 would pass. A
// clearance equal to requiredDistance does not block.
bool IsUnitBlockingDeployment(const Sector& deploymentSector, Vector3 deploymentSectorPosition, const Unit& unit,
                              float requiredDistance, bool isDeployingMinorStation) {
    if (unit.GetSector() != deploymentSector) return false;
    const UnitClassDisplayData& size = *unit.GetUnitClass()->DisplayData;
    float clearance = Distance(unit.GetSectorPosition(), deploymentSectorPosition) - size.Radius;

    // Turrets and satellites may stand inside another station's zone, but nothing may stand inside a wormhole's.
    const bool eitherIsMinor = isDeployingMinorStation || UnitExtensions::IsMinorStation(unit);
    if (unit.GetUnitType() == UnitType::Wormhole || !eitherIsMinor) clearance -= size.BuildBlockerRadius;
    return clearance < requiredDistance;
}

}  // namespace BuildStationValidator
