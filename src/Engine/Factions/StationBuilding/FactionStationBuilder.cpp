/*
 * Finds the next station an AI faction should have and asks that a fleet be sent to build it.
 * BuildStations takes the faction's spare credits to GetNextStationBuild, which works out the
 * allowed purposes and reach and leaves the choice of class and site to WorldStationSeeder; the
 * answer then goes to the owning AI as a request, so nothing is spawned on that path. The static
 * BuildStation overloads are a separate path that spawns the unit at once. No state is kept
 * between calls beyond the reference to the AI.
 */
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"

#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/WorldStationSeeder.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

FactionStationBuilder::FactionStationBuilder(FactionAIBase& owner) : factionAI(owner) {}

Faction& FactionStationBuilder::GetFaction() const { return *factionAI->GetFaction(); }

void FactionStationBuilder::BuildStations() {
    // Both tests come before the search, so that no site is sought when a request could not be
    // made or there is no fleet to carry it out.
    if (!factionAI->CanRequestToBuildNewStations() || GetFaction().GetFleets().empty()) return;
    const auto build = GetNextStationBuild(GetFaction().GetCreditsAboveReserve(), true);
    // A refused request is counted and dropped. The next call searches afresh instead of trying
    // the same site again.
    if (build && !factionAI->RequestToBuildNewStation(*build->unitClass, *build->sector, build->SectorPosition))
        ++DebugCounters().NumFactionAIBuildStationRequestsDeclined;
}

std::optional<WorldStationSeeder::StationBuild> FactionStationBuilder::GetNextStationBuild(
    std::optional<int> availableCredits, bool considerShipRatio) const {
    Faction& faction = GetFaction();
    // The type info supplies the allowed station purposes and is dereferenced below, so a faction
    // without it has to leave here.
    if (!faction.GetFactionTypeInfo()) {
        Log::Error("{0}: Cannot determine station to build. Not faction type defined", faction);
        return std::nullopt;
    }
    if (!factionAI->AllowNewStationBuild()) return std::nullopt;

    const FactionAISettings& settings = *faction.AISettings;
    int maxDistance = settings.MaxStationBuildDistanceFromHomeSector;
    // A negative jump limit means that it does not apply. Otherwise the tighter of the two holds:
    // 8 and 5 give 5, while 8 and -1 leave 8.
    if (settings.MaxJumpDistanceFromHomeSector >= 0)
        maxDistance = std::min(maxDistance, settings.MaxJumpDistanceFromHomeSector);
    return WorldStationSeeder::GetNewStationBuild(faction, availableCredits,
                                                  faction.GetFactionTypeInfo()->GetAllowableStationPurposesFlags(),
                                                  considerShipRatio, maxDistance);
}

void FactionStationBuilder::ValidateNewStationBuild(const UnitClass& unitClass, Sector& sector,
                                                    Vector3 sectorPosition) const {
    Faction& faction = GetFaction();
    // Turrets are units of the Station type too, so they are left out here; otherwise one turret
    // would count as a reason to build the next.
    const auto isWorthDefending = [&](Ref<Unit> station) {
        return station && station->GetFaction() == faction && !station->GetUnitClass()->IsTurret();
    };
    if (unitClass.IsTurret() && std::ranges::none_of(sector.GetUnitsByType(UnitType::Station), isWorthDefending))
        Log::Error("Faction {0} is building turret where no station to defend", faction);
    if (!faction.Intel->AreSectorsConnected(faction.GetHomeSector(), sector))
        Log::Error("Faction {0} is building a station that it cannot get to from the home sector", faction);
    if (!UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(sectorPosition))
        Log::Error("New station build \"{0}\" in {1} for faction {2} out of sector bounds",
                   unitClass.GetClassAndSeriesName(), sector.Name, faction);
}

Ref<Unit> FactionStationBuilder::BuildStation(const WorldStationSeeder::StationBuild& stationToBuild, bool cargoLoadout,
                                              bool underConstruction) {
    return BuildStation(*stationToBuild.unitClass, *stationToBuild.sector, stationToBuild.SectorPosition,
                        *stationToBuild.faction, cargoLoadout, underConstruction);
}

Ref<Unit> FactionStationBuilder::BuildStation(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition,
                                              Faction& faction, bool cargoLoadout, bool underConstruction) {
    const Ref<Unit> station = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, sector, sectorPosition,
                                                                         cargoLoadout, underConstruction);
    // The spawn call is given no faction, so the owner is set on the finished unit.
    station->SetFaction(faction);
    // A bar station owned by a bar faction goes by the faction's own names; any other pairing
    // keeps the names it was spawned with.
    if (faction.factionType == FactionType::Bar && unitClass.stationPurpose == StationPurpose::Bar) {
        station->UnitName = faction.Name;
        station->UnitShortName = faction.ShortName;
    }
    return station;
}
