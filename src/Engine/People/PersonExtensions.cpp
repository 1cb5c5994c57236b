/*
 * Answers questions about a person by asking their NPC pilot, unit, faction or the engine, and
 * builds short texts for display. Nothing here changes the person, and a missing pilot, unit or
 * faction gives null, false or a shorter text.
 */
#include "Engine/People/PersonExtensions.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"

namespace PersonExtensions {

Ref<Fleet> GetFleet(const Person& person) { return person.GetNpcPilot() ? person.GetNpcPilot()->GetFleet() : nullptr; }

Ref<Unit> GetRootUnit(const Person& person) { return person.GetRootUnit(); }

bool IsInCombat(const Person& person) {
    return person.GetCurrentUnit() && UnitExtensions::IsInCombat(*person.GetCurrentUnit());
}

bool IsLocalFaction(const Person& person) {
    // A person without a faction is not local, even when the player has none either.
    return person.GetFaction() && person.GetFaction() == EngineKVO::Instance()->GetLocalFaction();
}

bool HasBounty(const Person& person) { return EngineKVO::Instance()->HasPersonGotBounty(person); }

std::string GetShortNameAndFaction(const Person& person) {
    const std::string name = person.GetShortNameWithShortRank();
    // Ada Quill, without a rank and in a faction called Miners, reads "A.Quill (Miners)".
    return person.GetFaction() ? name + " (" + person.GetFaction()->GetShortNameElseLong() + ")" : name;
}

std::string GetPilotExtraInfoText(const Person& person) {
    // Zeros are skipped, so three kills and no deaths or bounty give "Kills: 3", and a person with
    // none of them an empty text.
    std::vector<std::string> facts;
    if (person.GetKills() > 0) facts.push_back(Format("Kills: {0:N0}", person.GetKills()));
    if (person.Deaths > 0) facts.push_back(Format("Deaths: {0:N0}", person.Deaths));
    if (const int bounty = EngineKVO::Instance()->GetBountyValueOnPerson(person); bounty > 0)
        facts.push_back(Format("Bounty: {0}", TextFormattingHelper::FormatCredits(bounty)));
    return Strings::Join(facts, ", ");
}

}  // namespace PersonExtensions
