/*
 * Scores sectors as a home for a faction, higher being better. A sector's score adds up security,
 * scenery and border position, and for a major faction takes off points for competitors based
 * there. PickFromOwnedUnits looks only at sectors where the faction already has stations or,
 * failing those, ships; GetItems adds a score for the units to that of their sector, and the best
 * total wins. Bandits have rules of their own in several steps, because nearby rivals count
 * against them too.
 */
#include "Engine/Factions/FactionHomeScenePicker.h"

#include <algorithm>
#include <functional>

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/BestOf.h"

namespace FactionHomeScenePicker {
namespace {

constexpr float SecurityWeight = 50;
// Both the search radius and the distance at which a rival's effect has faded to zero.
constexpr int BanditRivalryJumps = 3;
constexpr int64_t BigBanditNetWorth = 1'000'000;

// Points for what the sector contains. An outlaw in a sector with both planets and gas clouds gets
// -7.5 + 10 = 2.5.
float GetSceneryPreference(Sector& sector, FactionType type) {
    const bool planets = sector.HasPlanets();
    const bool asteroids = sector.HasAsteroidClusters();
    switch (type) {
        case FactionType::Scavenger: return planets || asteroids ? 10 : 0;
        case FactionType::Miner: return asteroids ? 80 : 0;
        case FactionType::Empire:
        case FactionType::PassengerTransport: return planets ? 20 : 0;
        case FactionType::Mercenary: return planets ? 10 : asteroids ? 5 : 0;
        case FactionType::Outlaw: return (planets ? -7.5f : 0) + (sector.HasGasClouds() ? 10 : 0);
        case FactionType::Bandit:
            // Bandits favour fringe sectors that nobody controls. The empty last argument leaves
            // no faction out of the count, so a bandit faction already based here counts as well.
            return 10 * sector.GetFringeSectorRating() - (sector.GetControllingFaction() ? 10 : 0) -
                   10 * GetCountOfNonFreelancerFactionTypeInSector(FactionType::Bandit, sector, {});
        default: return 0;
    }
}

// Points lost for one rival of the same type in the sector; types not listed don't mind company.
float GetPenaltyPerCompetitor(FactionType type) {
    switch (type) {
        case FactionType::Bandit: return 40;
        case FactionType::Trader:
        case FactionType::Miner: return 30;
        case FactionType::Bar: return 20;
        case FactionType::Scavenger:
        case FactionType::Outlaw: return 10;
        case FactionType::PassengerTransport: return 5;
        default: return 0;
    }
}

float GetNearbyBanditsPenalty(Sector& sector, Ref<Faction> faction) {
    const auto any = [](Faction&) { return true; };
    // A freelancer is never big, however rich, and a net worth of exactly 1,000,000 is not enough.
    const auto isBig = [](Faction& rival) {
        return !rival.IsFreelancer() && rival.GetCachedNetWorth() > BigBanditNetWorth;
    };

    float penalty = 0;
    for (const SectorResult& near :
         SectorFinder::FindSectorsWithinJumpDistanceOfSimple(sector, BanditRivalryJumps, false)) {
        const int rivals = GetCountOfFactionTypeInSector(FactionType::Bandit, *near.sector, faction, any);
        const int bigRivals = GetCountOfFactionTypeInSector(FactionType::Bandit, *near.sector, faction, isBig);
        // Falls from 1 at no distance to 2/3 at one jump and 0 at three.
        const float closeness = 1 - static_cast<float>(near.Distance) / BanditRivalryJumps;
        // Big rivals are among the rivals too, and without a big one the sector costs nothing. Two
        // bandit factions, one of them big, at one jump cost 30 * 2/3 * 2 * 1 = 40.
        penalty += 30 * closeness * rivals * bigRivals;
    }
    return penalty;
}

float GetFavouriteStationBonus(FactionType type, StationPurpose purpose) {
    if (type == FactionType::Trader && purpose == StationPurpose::Factory) return 50;
    if (type == FactionType::Scavenger && purpose == StationPurpose::Scrapyard) return 100;
    if (type == FactionType::Miner && purpose == StationPurpose::Refinery) return 100;
    if (type == FactionType::Empire && purpose == StationPurpose::Shipyard) return 50;
    if (type == FactionType::Empire && (purpose == StationPurpose::Equipment || purpose == StationPurpose::Repair))
        return 25;
    return 0;
}

// Makes one entry per sector, in the order the units are met. The sector's own score goes in once,
// with the first unit there; after that a ship adds 1 and a station its own score. Three ships in
// a sector worth 40 make 43.
std::vector<HomeSectorScore> ScoreSectorsWithUnitsOf(Faction& faction, UnitType type) {
    const Ref<FactionTypeInfo> typeInfo = faction.GetFactionTypeInfo();
    std::vector<HomeSectorScore> scores;
    for (const Ref<Unit> unit : faction.GetUnitsByType(type)) {
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        // Units that are in no sector can't point to a home.
        if (!sector) continue;
        auto entry = std::ranges::find(scores, sector, &HomeSectorScore::sector);
        if (entry == scores.end()) {
            const float sectorScore =
                typeInfo ? GetHomeSectorScore(*sector, *typeInfo, !faction.IsFreelancer(), faction) : 0;
            // Growing the vector may move its entries, so the iterator is taken afresh from insert
            // before the score is added.
            entry = scores.insert(scores.end(), {sectorScore, sector});
        }
        entry->Score += type == UnitType::Station ? ScoreStationAsHomeBase(*unit, faction) : 1;
    }
    return scores;
}

}  // namespace

// The basis for any kind of faction. A miner that likes security, with a security score of 0.5 in
// a sector with asteroid clusters, gets 10 + 25 + 80 = 115.
float GetSectorPreference(Sector& sector, const FactionTypeInfo& typeInfo) {
    return 10 + SecurityWeight * GetScoreBasedOnAdjustedSecurityType(sector, typeInfo) +
           GetSceneryPreference(sector, typeInfo.factionType);
}

float GetHomeSectorScore(Sector& sector, const FactionTypeInfo& typeInfo, bool isMajorFaction, Ref<Faction> faction) {
    const FactionType type = typeInfo.factionType;
    // Security is already part of GetSectorPreference and is added again here, so it weighs 100 in
    // all. The miner with 115 there comes to 140, and as a major faction with one rival miner in
    // the sector to 110.
    float score =
        GetSectorPreference(sector, typeInfo) + SecurityWeight * GetScoreBasedOnAdjustedSecurityType(sector, typeInfo);

    if (typeInfo.BorderSectorPreference > 0) {
        if (sector.IsSectorAnUncontrolledBorderSector(false)) score += 70 * typeInfo.BorderSectorPreference;
        // Bandits skip this deduction; rivals already cost them 10 apiece in GetSceneryPreference.
        if (type != FactionType::Bandit)
            score -= 20 * GetCountOfNonFreelancerFactionTypeInSector(FactionType::Bandit, sector, faction);
    }
    // Minor factions stop here, so competitors of their own type don't count against them.
    if (!isMajorFaction) return score;

    score -= GetPenaltyPerCompetitor(type) * GetCountOfNonFreelancerFactionTypeInSector(type, sector, faction);
    if (type == FactionType::Bandit) score -= GetNearbyBanditsPenalty(sector, faction);
    return score;
}

// A trade station beats nearly anything: even a minor one has 101, while a trader's full-size
// factory has 1 + 5 + 50 = 56. Only a favourite worth 100 draws level with a full-size trade
// station, at 106.
float ScoreStationAsHomeBase(const Unit& station, const Faction& faction) {
    const StationPurpose purpose = station.GetUnitClass()->stationPurpose;
    const float base = purpose == StationPurpose::TradeStation ? 101 : 1;
    return UnitExtensions::IsMinorStation(station) ? base
                                                   : base + 5 + GetFavouriteStationBonus(faction.factionType, purpose);
}

float GetScoreBasedOnAdjustedSecurityType(Sector& sector, const FactionTypeInfo& typeInfo) {
    if (typeInfo.securityTypePreference == SecurityTypePreference::None) return 0;
    const float score = sector.GetAdjustedSecurityLevel() * typeInfo.SecurityTypePreferenceMultiplier;
    // A faction that dislikes security gets the same figure negated, so a secure sector costs it
    // points instead of merely earning none.
    return typeInfo.securityTypePreference == SecurityTypePreference::Secure ? score : -score;
}

float GetScoreBasedOnSecurityType(const Sector& sector, const FactionTypeInfo& typeInfo) {
    if (typeInfo.securityTypePreference == SecurityTypePreference::None) return 0;
    const bool likesSecurity = typeInfo.securityTypePreference == SecurityTypePreference::Secure;
    // Unlike the adjusted version, this mirrors the level around 1: at a level of 0.8 and a
    // multiplier of 1, a lover of security gets 0.8 and the opposite kind 0.2.
    return (likesSecurity ? sector.SecurityLevel : 1 - sector.SecurityLevel) *
           typeInfo.SecurityTypePreferenceMultiplier;
}

bool IsValidSectorForFaction(const Sector&, const FactionTypeInfo&) { return true; }

std::vector<HomeSectorScore> GetItems(Faction& faction) {
    std::vector<HomeSectorScore> scores = ScoreSectorsWithUnitsOf(faction, UnitType::Station);
    // Ships count only if no station gave a sector; the two are never mixed.
    return scores.empty() ? ScoreSectorsWithUnitsOf(faction, UnitType::Ship) : scores;
}

Ref<Sector> PickFromOwnedUnits(Faction& faction) {
    return BestOf(GetItems(faction), std::mem_fn(&HomeSectorScore::Score)).sector;
}

int GetCountOfNonFreelancerFactionTypeInSector(FactionType factionType, const Sector& sector,
                                               Ref<Faction> excludeFaction) {
    return GetCountOfFactionTypeInSector(factionType, sector, excludeFaction, std::not_fn(&Faction::IsFreelancer));
}

// The predicate runs last, so it is only given existing factions of the right type other than the
// excluded one. An empty excludeFaction excludes nobody.
int GetCountOfFactionTypeInSector(FactionType factionType, const Sector& sector, Ref<Faction> excludeFaction,
                                  const std::function<bool(Faction&)>& predicate) {
    return static_cast<int>(std::ranges::count_if(sector.GetFactionsHeadquartered(), [&](Ref<Faction> resident) {
        return resident && resident != excludeFaction && resident->factionType == factionType && predicate(*resident);
    }));
}

}  // namespace FactionHomeScenePicker
