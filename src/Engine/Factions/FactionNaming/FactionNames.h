/*
 * Hands out faction names and suffixes as integer ids and turns those ids back into text. Claims
 * live in two sets, one of name ids and one of suffix ids, while a separate list holds the name
 * ids not yet given out. Reserving or freeing an id therefore changes what later picks may return.
 */
#pragma once

#include <set>

#include "Engine/Factions/FactionNaming/FactionName.h"
#include "Platform/Scene/Component.h"

class Faction;
class RandomGenerator;
class TextAsset;

// Names new factions. No two share a base name while free ones remain. Lookups of unknown ids give empty text.
class FactionNames : public Component {
    COMPONENT(FactionNames, Component)

public:
    Ref<TextAsset> NamesFile;
    Ref<TextAsset> SuffixesFile;

    void Init();
    void ClearAndRandomize(RandomGenerator& random);
    bool TryGenerateAndAssignName(Faction& faction, FactionType factionType);
    void SetNameAndShortNameFromGeneratedValues(Faction& faction) const;

    // Each gives an id, or -1 when nothing suits
    int GetAndReserveUniqueFactionName(FactionType factionTypeFlags, float factionVirtue);
    // Being const, this leaves the free list and the reserved ids as they were, unlike
    // GetAndReserveUniqueFactionName. The caller holds no claim on the id it gets.
    int GetNonUniqueRandomNameId(FactionType factionTypeFlags, float factionVirtue) const;
    // Also const, so the suffix it picks is not yet claimed; ReserveSuffix is what records it.
    int GetRandomSuffixId(bool ensureUnique, const std::string& factionName, FactionType factionTypeFlags,
                          float factionVirtue) const;

    std::string GetNameById(int nameId, int suffixId) const;
    std::string GetShortNameById(int nameId) const;
    std::string GetSuffixById(int suffixId) const;
    std::string GetShortSuffixById(int suffixId) const;
    const std::vector<FactionName>& GetNames() const { return names; }

    bool IsAssigned(int id) const { return reservedFactionNameIds.contains(id); }
    void ReserveName(int id);
    void FreeName(int id);
    // The ids are kept in a set, not counted: reserving one twice leaves a single entry, and one
    // FreeSuffix releases it.
    void ReserveSuffix(int id) { reservedSuffixIds.insert(id); }
    void FreeSuffix(int id) { reservedSuffixIds.erase(id); }
    int GetReservedNameCount() const { return static_cast<int>(reservedFactionNameIds.size()); }
    int GetFreeNameCount() const { return static_cast<int>(unassignedFactionNameIds.size()); }

private:
    bool TryAssignName(Faction& faction, FactionType factionType, bool ensureUnique);

    bool hasInit = false;
    std::vector<FactionName> names;
    std::vector<FactionSuffix> suffixes;
    std::vector<int> unassignedFactionNameIds;  // handed out from the back
    std::set<int> reservedFactionNameIds;
    std::set<int> reservedSuffixIds;
};
