/*
 * Gives generated factions a name and suffix that suit their type and virtue. Init must run first:
 * it loads both tables and fills the pool of free name ids. An id moves from the pool to the
 * reserved set when a name is handed out as unique or reserved by hand, and FreeName moves it
 * back. The faction stores only the two ids as the source of its name, and the text is built from
 * them.
 */
#include "Engine/Factions/FactionNaming/FactionNames.h"

#include <algorithm>
#include <utility>

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FactionNames) { schema.Fields(REQUIRED(NamesFile), REQUIRED(SuffixesFile)); }

namespace {

template <class Entry>
const Entry* FindNameEntry(const std::vector<Entry>& table, int id) {
    // The pointer leads into the table itself, so it holds only while the table is unchanged.
    const auto found = std::ranges::find(table, id, &Entry::Id);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void FactionNames::Init() {
    // Later calls do nothing; loading twice would put the ids into the pool a second time.
    if (std::exchange(hasInit, true)) return;
    names = ParseFactionNames(NamesFile->GetText());
    suffixes = ParseFactionSuffixes(SuffixesFile->GetText());
    for (const FactionName& name : names)
        if (name.Enabled) unassignedFactionNameIds.push_back(name.Id);
}

void FactionNames::ClearAndRandomize(RandomGenerator& random) {
    // Names are taken from the end of this list, so its order decides which matching name comes
    // next.
    CollectionExtensions::Shuffle(unassignedFactionNameIds, random);
    reservedFactionNameIds.clear();
}

// Tries for a unique name first. If that fails, the failure is counted and a second try allows
// names and suffixes that are in use.
bool FactionNames::TryGenerateAndAssignName(Faction& faction, FactionType factionType) {
    if (TryAssignName(faction, factionType, true)) return true;
    ++DebugCounters().NumTimesFailedToGiveFactionUniqueName;
    return TryAssignName(faction, factionType, false);
}

bool FactionNames::TryAssignName(Faction& faction, FactionType factionType, bool ensureUnique) {
    faction.ClearGeneratedName();
    int nameId = ensureUnique ? GetAndReserveUniqueFactionName(factionType, faction.Virtue) : -1;
    // When no free name matches, a used one is taken even if a unique one was asked for; -1 means
    // that nothing matches at all.
    if (nameId < 0) nameId = GetNonUniqueRandomNameId(factionType, faction.Virtue);
    if (nameId < 0) return false;

    const int suffixId = GetRandomSuffixId(ensureUnique, GetShortNameById(nameId), factionType, faction.Virtue);
    if (suffixId < 0) return false;

    faction.SetGeneratedNameId(nameId);
    faction.SetGeneratedSuffixId(suffixId);
    // Must follow the two setters, as the text is built from the ids stored in the faction.
    SetNameAndShortNameFromGeneratedValues(faction);
    return true;
}

void FactionNames::SetNameAndShortNameFromGeneratedValues(Faction& faction) const {
    faction.Name = GetNameById(faction.GetGeneratedNameId(), faction.GetGeneratedSuffixId());
    faction.ShortName = GetShortNameById(faction.GetGeneratedNameId());
}

int FactionNames::GetAndReserveUniqueFactionName(FactionType factionTypeFlags, float factionVirtue) {
    // Goes from the last id to the first; the decrement sits in the condition because an unsigned
    // index can't drop below zero. With 4, 7 and 9 in the pool and 9 unsuitable, 7 is taken and 4
    // and 9 remain.
    for (size_t index = unassignedFactionNameIds.size(); index-- > 0;) {
        const int id = unassignedFactionNameIds[index];
        const FactionName* name = FindNameEntry(names, id);
        if (!name || !name->Matches(factionTypeFlags, factionVirtue)) continue;
        unassignedFactionNameIds.erase(unassignedFactionNameIds.begin() + index);
        reservedFactionNameIds.insert(id);
        return id;
    }
    return -1;
}

// Reserves nothing. The search starts at a random entry and wraps round, so a match is found if
// there is one: with five names and a start of 3 it tries 3, 4, 0, 1, 2.
int FactionNames::GetNonUniqueRandomNameId(FactionType factionTypeFlags, float factionVirtue) const {
    if (names.empty()) return -1;
    const size_t start = Random::Range(0, static_cast<int>(names.size()));
    for (size_t offset = 0; offset < names.size(); ++offset) {
        const FactionName& name = names[(start + offset) % names.size()];
        if (name.Matches(factionTypeFlags, factionVirtue)) return name.Id;
    }
    return -1;
}

int FactionNames::GetRandomSuffixId(bool ensureUnique, const std::string& factionName, FactionType factionTypeFlags,
                                    float factionVirtue) const {
    std::vector<int> candidates;
    for (const FactionSuffix& suffix : suffixes) {
        if (ensureUnique && reservedSuffixIds.contains(suffix.Id)) continue;
        // A suffix already contained in the name is left out, so "Iron Guild" doesn't become "Iron
        // Guild Guild".
        if (suffix.Matches(factionTypeFlags, factionVirtue) && !Strings::ContainsIgnoreCase(factionName, suffix.Value))
            candidates.push_back(suffix.Id);
    }
    return candidates.empty() ? -1 : CollectionExtensions::GetRandom(candidates);
}

std::string FactionNames::GetNameById(int nameId, int suffixId) const {
    const FactionName* name = FindNameEntry(names, nameId);
    const FactionSuffix* suffix = FindNameEntry(suffixes, suffixId);
    // Both parts are needed; if either id is unknown the name is empty, not half a name.
    return name && suffix ? name->Value + ' ' + suffix->Value : "";
}

std::string FactionNames::GetShortNameById(int nameId) const {
    const FactionName* name = FindNameEntry(names, nameId);
    return name ? name->Value : "";
}

std::string FactionNames::GetSuffixById(int suffixId) const {
    const FactionSuffix* suffix = FindNameEntry(suffixes, suffixId);
    return suffix ? suffix->Value : "";
}

std::string FactionNames::GetShortSuffixById(int suffixId) const {
    const FactionSuffix* suffix = FindNameEntry(suffixes, suffixId);
    // Falls back to the full suffix when there is no short form, and to an empty string for an
    // unknown id.
    return suffix && !suffix->ShortName.empty() ? suffix->ShortName : GetSuffixById(suffixId);
}

void FactionNames::ReserveName(int id) {
    // An id that is reserved already has left the pool, so there is nothing more to do.
    if (!reservedFactionNameIds.insert(id).second) return;
    const auto found = std::ranges::find(unassignedFactionNameIds, id);
    if (found != unassignedFactionNameIds.end()) unassignedFactionNameIds.erase(found);
}

void FactionNames::FreeName(int id) {
    // Only an id that was reserved goes back, which keeps a repeated call from putting it in the
    // pool twice. It lands at the end, so it is the first to be tried again.
    if (reservedFactionNameIds.erase(id) > 0) unassignedFactionNameIds.push_back(id);
}
