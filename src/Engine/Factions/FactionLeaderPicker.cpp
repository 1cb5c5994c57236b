/*
 * Picks a faction's leader by giving its people a score and taking the best. The two public
 * functions differ only in the score, by rank or by ship price; PickLeaderBy does the walk for
 * both.
 */
#include "Engine/Factions/FactionLeaderPicker.h"

#include <algorithm>

#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/BestOf.h"

namespace {

template <class Score>
Ref<Person> PickLeaderBy(const Faction& faction, Score score) {
    return BestOf(faction.GetPeople(), [&](Ref<Person> person) -> std::optional<float> {
        // Autopilots get no score, so they can't become leader.
        if (!person || person->IsAutoPilot) return std::nullopt;
        const Ref<Unit> ship = person->GetPilottedUnit();
        return score(*person, ship ? ship->GetUnitClass() : nullptr);
    });
}

// The place in the ranking system's list, from 0. No rank, no system or an unlisted rank also
// gives 0, the same as the first rung.
int GetRungOfRank(const Faction& faction, const Person& person) {
    if (!person.Rank || !faction.pilotRankingSystem) return 0;
    const auto& ranks = faction.pilotRankingSystem->Ranks;
    const auto found = std::ranges::find(ranks, person.Rank, &PilotRankingSystemRank::Rank);
    return found == ranks.end() ? 0 : static_cast<int>(found - ranks.begin());
}

}  // namespace

Ref<Person> FactionLeaderPicker::PickBasedOnRank(const Faction& faction) {
    return PickLeaderBy(faction, [&](const Person& person, Ref<UnitClass> ship) {
        // Rung 2 with a ship of relative cost 30 gives 230, so the ship decides only between close
        // ranks. People without a ship still take part.
        return 100 * GetRungOfRank(faction, person) + (ship ? ship->RelativeShipSaleCost : 0);
    });
}

Ref<Person> FactionLeaderPicker::PickBasedOnShipSize(const Faction& faction) {
    return PickLeaderBy(faction, [](const Person&, Ref<UnitClass> ship) { return ship ? ship->SaleCost : 0; });
}
