/*
 * Gathers candidate units from a few random sectors in range, then scores them one by one and
 * keeps the best. Initialise must come first, with MaxJumpDistance already set, since it fills the
 * list that the processing methods empty. An empty list is what marks the search as finished, so a
 * station with no candidates is done at once with a null result.
 */
#include "Engine/Passengers/PassengerManagerDestinationSearch.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"

void PassengerManagerDestinationSearch::Initialise(Unit& station) {
    faction = station.GetFaction();
    searchItems.clear();
    bestDestinationUnit = {};
    bestDestinationUnitScore = 0;
    PopulateSearchItems(station);
}

void PassengerManagerDestinationSearch::PopulateSearchItems(Unit& station) {
    const auto addCandidates = [&](const Sector& sector, UnitType type) {
        for (const Ref<Unit>& unit : sector.GetUnitsByType(type))
            if (PassengerManager::CanUnitBeDestination(station, unit)) searchItems.push_back(unit);
    };

    std::vector<SectorResult> inRange = SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
        *station.GetSector(), MaxJumpDistance, *faction, false);
    // Each drawn sector is erased, so none is sampled twice: of five in range three are used, of
    // two both.
    for (int sampled = 0; sampled < MaxSectorsConsidered && !inRange.empty(); ++sampled) {
        const auto drawn = inRange.begin() + Random::Range(0, static_cast<int>(inRange.size()));
        addCandidates(*drawn->sector, UnitType::Station);
        if (faction->factionType == FactionType::Empire) addCandidates(*drawn->sector, UnitType::Ship);
        inRange.erase(drawn);
    }
}

void PassengerManagerDestinationSearch::Process() { ProcessItems(GetItemsToProcess()); }

void PassengerManagerDestinationSearch::ProcessUntilCompletion() { ProcessItems(static_cast<int>(searchItems.size())); }

int PassengerManagerDestinationSearch::GetItemsToProcess() const {
    const float perSecond = GameSettings::Current().performanceSettings->PassengerGroupDestinationSearchItemsPerSecond;
    // At least one item a frame, so a low rate cannot stall the search, and no more than are left,
    // since ProcessNextItem needs a non-empty list. At 100 items a second, a frame of 0.016
    // seconds takes 1.6, rounded up to 2.
    return std::min(static_cast<int>(searchItems.size()), std::max(1, CeilToInt(perSecond * Time::Delta())));
}

void PassengerManagerDestinationSearch::ProcessItems(int processCount) {
    for (int i = 0; i < processCount; ++i) ProcessNextItem();
}

void PassengerManagerDestinationSearch::ProcessNextItem() {
    const Ref<Unit> candidate = searchItems.back();
    searchItems.pop_back();
    const std::optional<float> score = ScoreUnit(candidate);
    // The first scored candidate is taken whatever its score, which may be negative; on a tie the
    // earlier one stays.
    if (!score || (bestDestinationUnit && *score <= bestDestinationUnitScore)) return;
    bestDestinationUnit = candidate;
    bestDestinationUnitScore = *score;
}

std::optional<float> PassengerManagerDestinationSearch::ScoreUnit(Ref<Unit> candidate) const {
    if (!candidate || !candidate->IsValidAndNotDestroyed() ||
        !PassengerManager::CanUnitBeDestinationForFaction(faction, *candidate))
        return std::nullopt;
    float score = -(faction->Virtue * candidate->GetSector()->SecurityLevel) + 0.4f * Random::Value() +
                  candidate->GetUnitClass()->PassengerGroupCountMultiplier;
    // A ship loses up to 10 points, so it tends to win only on a low draw: 0.5 costs it 5, while
    // 0.01 costs it 0.1.
    if (UnitExtensions::IsShip(*candidate)) score -= 10 * Random::Value();
    return score;
}
