/*
 * Passes the outcome of one kill on to the factions, walking the recorded units and then the
 * people.
 */
#include "Engine/Units/KillData.h"

#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

void KilledUnitHandler::Handle(const KillData& killData) {
    // Covers both a missing faction and one no longer in play, so either side can be skipped
    // without silencing the other.
    const auto isInGame = [](Ref<Faction> faction) { return faction && faction->IsValidInGame(); };
    const Ref<Faction> killer = killData.KillerFaction;

    for (const KilledUnit& lost : killData.KilledUnits) {
        if (isInGame(lost.faction))
            lost.faction->HandleOwnedUnitKilled(*lost.unit, *lost.unitClass, killData.KillerUnit, killer,
                                                killData.damageDirectType);
        // The killer hears about units only; for people, just their own faction is told.
        if (isInGame(killer)) killer->HandleKilledAnotherFactionsUnit(*lost.unit, killData.KillerUnit, lost.faction);
    }
    for (const KilledPerson& lost : killData.KilledPeople)
        if (isInGame(lost.faction))
            lost.faction->HandleOwnedPersonKilled(*lost.person, killData.KillerUnit, killer, killData.damageDirectType);
}
