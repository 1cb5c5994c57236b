/*
 * Picks the name to show for a faction, falling back from short to long or the reverse, and hands
 * generated names back to the shared pool.
 */
#include "Engine/Factions/Faction.h"

#include <bit>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Platform/Text/Strings.h"

std::string Faction::GetShortNameElseLong() const { return ShortName.empty() ? GetLongNameElseShort() : ShortName; }

std::string Faction::GetLongNameElseShort() const {
    if (!Name.empty()) return Name;
    // Reached only without a long name, so "Unknown" appears when both names are empty.
    return ShortName.empty() ? "Unknown" : ShortName;
}

std::string Faction::GetShortFriendlyName() const {
    // A nameless bar is not quoted, so that the fallback "Unknown" does not look like its real
    // name.
    const bool quoted = factionType == FactionType::Bar && !(Name.empty() && ShortName.empty());
    return quoted ? '"' + GetShortNameElseLong() + '"' : GetShortNameElseLong();
}

std::string Faction::GetFriendlyName(bool shortName) const {
    if (factionType == FactionType::Bar)
        return '"' + (shortName && !Strings::IsBlank(ShortName) ? ShortName : Name) + '"';
    return shortName ? GetShortNameElseLong() : GetLongNameElseShort();
}

// A negative id means nothing is held. Resetting both to -1 keeps a second call from freeing an id
// that may by then belong to another faction.
void Faction::ClearGeneratedName() {
    if (generatedNameId >= 0) EngineKVO::Instance()->factionNames->FreeName(generatedNameId);
    if (generatedSuffixId >= 0) EngineKVO::Instance()->factionNames->FreeSuffix(generatedSuffixId);
    generatedNameId = -1;
    generatedSuffixId = -1;
}

void Faction::UpdateGeneratedName() {
    EngineKVO::Instance()->factionNames->SetNameAndShortNameFromGeneratedValues(*this);
}

void Faction::AutoNameGameObject() {
    const std::string name = GetShortNameElseLong();
    // The type is a set of bits. A combination such as binary 101 has two bits set and is left out
    // of the object's name; zero counts as single.
    const bool isSingleType = std::popcount(static_cast<unsigned>(factionType)) <= 1;
    GetObject().SetName(Format("Faction_{0}_{1}_{2}{3}", UniqueId, Strings::IsBlank(name) ? "Unnamed" : name,
                               isSingleType ? EnumName(factionType) : "", IsPlayerFaction() ? "_Player" : ""));
}
