/*
 * Decides where a faction is at home: who leads it, which station the leader lives on, and where
 * its fleets are based. Stations are scored and the best one wins, with a little chance mixed in
 * for fleet bases. The search for a fleet's base goes from the faction's own stations to friendly
 * ones in the home sector and then to a point in open space. That point is stored on the faction
 * once found, so later fleets gather around the same place.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionLeaderPicker.h"
#include "Engine/Factions/FactionRetirer.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Utils/BestOf.h"

namespace {

constexpr float LeaderAtHomeScore = 10;
constexpr float RepairFacilitiesScore = 7;
constexpr float HostOpinionScore = 20;

// Passes a missing station on as an empty result, so callers can feed it a search that found
// nothing.
std::optional<Vector3> GatheringPointNear(Ref<Unit> station) {
    if (!station) return std::nullopt;
    return station->GetSectorPosition() + RandomOffset(200, 800);
}

}  // namespace

bool FactionAIBase::CanStationHostLeader(const Unit& station) { return station.IsDockable(); }

// Being at home weighs as much as the best purpose. A shipyard at home scores 8 + 10 = 18 and
// beats a trade station elsewhere at 10, and so does a plain station at home with 11.
float FactionAIBase::GetStationScoreForLeader(const Unit& station) const {
    const bool isAtHome = GetHomeSector() && station.GetSector() == GetHomeSector();
    return GetStationScoreForLeaderFromStationPurpose(station.GetUnitClass()->stationPurpose) +
           (isAtHome ? LeaderAtHomeScore : 0);
}

float FactionAIBase::GetStationScoreForLeaderFromStationPurpose(StationPurpose stationPurpose) {
    switch (stationPurpose) {
        case StationPurpose::TradeStation: return 10;
        case StationPurpose::Shipyard: return 8;
        case StationPurpose::Factory:
        case StationPurpose::Scrapyard: return 5;
        default: return 1;
    }
}

Ref<Unit> FactionAIBase::GetBestStationForLeader() const {
    return BestOf(faction->GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) -> std::optional<float> {
        if (!station || !CanStationHostLeader(*station)) return std::nullopt;
        return GetStationScoreForLeader(*station);
    });
}

Ref<Person> FactionAIBase::CreateLeaderPilot() {
    if (!GetPilotPrefab()) return {};
    const Ref<Person> leader = WorldHelper::SpawnPerson(*GetPilotPrefab());
    leader->RandomizeNameAndPersonalityAndAssignDialog();
    return leader;
}

// True means a new leader was made and installed. An existing leader, a freelancer faction, no
// suitable station or no pilot prefab gives false.
bool FactionAIBase::TryCreateLeaderAtOwnedStationIfNone() {
    if (faction->IsFreelancer() || faction->GetLeaderPerson()) return false;
    const Ref<Unit> station = GetBestStationForLeader();
    // The person is created just when there is a station to put them on, so a failed attempt
    // leaves nobody behind without a place.
    const Ref<Person> leader = station ? CreateLeaderPilot() : nullptr;
    if (!leader) return false;

    leader->SetFaction(faction);
    leader->SetCurrentUnit(station);
    faction->SetLeaderPerson(leader);
    return true;
}

void FactionAIBase::PickLeaderFromExisingPilotsIfNone() {
    const Ref<Person> leader = faction->GetLeaderPerson();
    // A leader who now belongs to another faction is replaced as well.
    // TryCreateLeaderAtOwnedStationIfNone does not catch that case, because it stops at the mere
    // presence of a leader.
    if (!leader || leader->GetFaction() != faction)
        faction->SetLeaderPerson(FactionLeaderPicker::PickBasedOnRank(*faction));
}

void FactionAIBase::TryCreateOrPickLeaderIfNone() {
    if (!TryCreateLeaderAtOwnedStationIfNone()) PickLeaderFromExisingPilotsIfNone();
}

void FactionAIBase::PlaceLeaderAtBestStation() {
    const Ref<Person> leader = faction->GetLeaderPerson();
    const Ref<Unit> station = GetBestStationForLeader();
    if (!leader || !station) return;
    // A leader who flies as a pilot leaves their fleet before being moved, so the fleet does not
    // keep a member who sits on a station.
    if (leader->GetNpcPilot()) leader->GetNpcPilot()->SetFleet({});
    leader->SetCurrentUnit(station);
}

bool FactionAIBase::RetireFactionWhenNeeded() {
    if (!FactionRetirer::ShouldRetireFaction(*faction)) return false;
    FactionRetirer::RetireFaction(*faction);
    return true;
}

Ref<Sector> FactionAIBase::GetHomeSector() const { return faction->GetHomeSector(); }

void FactionAIBase::AutoSetHomeSectorPosition() {
    // A position that is already set is kept, which makes repeated calls harmless and the meeting
    // point stable.
    if (GetHomeSector() && !faction->GetHomeSectorPosition())
        faction->SetHomeSectorPosition(GetBestHomeSectorPosition(*GetHomeSector()));
}

std::optional<Vector3> FactionAIBase::GetBestHomeSectorPosition(Sector& homeSector) {
    if (const auto position = GetBestHomeSectorPositionFromOwnedStations(homeSector)) return position;
    if (const auto position = GetBestHomeSectorPositionFromFriendlyStations(homeSector)) return position;
    return SectorExtensions::GetRandomSectorPositionWithinGateDistance(homeSector);
}

std::optional<Vector3> FactionAIBase::GetBestHomeSectorPositionFromOwnedStations(Sector& homeSector) {
    // No fleet is passed, so distances to other fleets' homes play no part. The faction's opinion
    // is the same for all its own stations, and chance adds at most 4, so a station with repair
    // facilities (7) beats one without.
    return GatheringPointNear(
        BestOf(faction->GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) -> std::optional<float> {
            if (!station || station->GetSector() != homeSector) return std::nullopt;
            return GetStationScoreAsFleetHomeBase(*station, {}, 4);
        }));
}

std::optional<Vector3> FactionAIBase::GetBestHomeSectorPositionFromFriendlyStations(Sector& homeSector) {
    return GatheringPointNear(GetBestHomeBaseFromFriendlyStations(homeSector));
}

// Friendly here means discovered, owned by some faction and not hostile, so neutral stations
// qualify too. Chance of up to 10 can outweigh the 7 points for repairs, which varies the choice.
Ref<Unit> FactionAIBase::GetBestHomeBaseFromFriendlyStations(Sector& homeSector) {
    return BestOf(homeSector.GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) -> std::optional<float> {
        if (!station || UnitExtensions::IsMinorStation(*station) || !station->GetFaction()) return std::nullopt;
        if (!faction->Intel->IsUnitDiscovered(station) || station->IsHostileTo(faction)) return std::nullopt;
        return GetStationScoreAsFleetHomeBase(*station, {}, 10);
    });
}

float FactionAIBase::GetStationScoreAsFleetHomeBase(Unit& station, Ref<Fleet> fleet, float maxRandomness) {
    // An opinion of 0.5 is worth 10 points, more than repair facilities, and a negative opinion
    // lowers the score.
    float score = HostOpinionScore * faction->GetOpinion(station.GetFaction());
    if (station.GetUnitClass()->HasRepairFacilities) score += RepairFacilitiesScore;

    // Distance from the other fleets' homes spreads the fleets over the faction's stations.
    if (fleet && station.GetSector()) {
        for (const Ref<Fleet> other : faction->GetFleets()) {
            // A fleet without a home of its own counts with the faction's home sector. If two
            // others live 1 and 3 jumps from this station, it gains 4 points.
            const Ref<Sector> otherHome = other && other != fleet ? other->GetHomeSectorOrFactionHomeSector() : nullptr;
            if (otherHome) score += otherHome->GetJumpDistanceTo(*station.GetSector());
        }
    }
    return score + Random::Value() * maxRandomness;
}

std::optional<SectorTarget> FactionAIBase::FindBestHomeBaseForFleet(Fleet& fleet) {
    // Stations in all sectors compete here, not just those in the home sector. With chance worth
    // at most 1, the distances to other fleets' homes usually decide.
    const Ref<Unit> ownStation =
        BestOf(faction->GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) -> std::optional<float> {
            if (!station || !station->IsDockable()) return std::nullopt;
            return GetStationScoreAsFleetHomeBase(*station, fleet, 1);
        });
    if (ownStation) return SectorTarget::FromUnit(*ownStation);

    const Ref<Sector> home = GetHomeSector();
    if (!home) return std::nullopt;
    if (const Ref<Unit> friendlyStation = GetBestHomeBaseFromFriendlyStations(*home))
        return SectorTarget::FromUnit(*friendlyStation);

    // Has to run before the position is read, since it fills in a position that was not set yet.
    AutoSetHomeSectorPosition();
    const std::optional<Vector3> gatheringPoint = faction->GetHomeSectorPosition();
    if (!gatheringPoint) return std::nullopt;
    // The extra offset keeps fleets that share the stored point from all having exactly the same
    // base.
    return SectorTarget::FromSectorPosition(home, *gatheringPoint + RandomOffset(300, 700));
}

void FactionAIBase::UpdateFleetHomeBase(Fleet& fleet) {
    if (!fleet.IsHomeBaseValid()) fleet.SetHomeBase(FindBestHomeBaseForFleet(fleet));
}

bool FactionAIBase::IsFleetHomeBaseValid(const Fleet&, Ref<Unit> homeBaseUnit) const {
    return IsAlive(homeBaseUnit) && !homeBaseUnit->IsHostileToOrAlwaysHostileToTwoWay(faction);
}

// A negative limit means no limit, and so does a faction without a home sector. A limit of 3
// admits sectors up to and including three jumps away.
bool FactionAIBase::CanTraverseIntoSector(Sector& sector) const {
    const int limit = aiSettings->MaxJumpDistanceFromHomeSector;
    return limit < 0 || !GetHomeSector() || GetHomeSector()->GetJumpDistanceTo(sector) <= limit;
}
