#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Factions/FactionType.h"

// A base name for generated factions, with the types and virtues it suits.
struct FactionName {
    int Id = 0;
    std::string Value;
    FactionType FactionTypeFlags = FactionType::None;
    bool Enabled = true;
    float MinVirtue = 0;
    float MaxVirtue = 0;

    bool Matches(FactionType type, float virtue) const;
};

// The word that follows the base name in a faction's long name.
struct FactionSuffix : FactionName {
    std::string ShortName;
    float Rarity = 0;
};

// Both tables are comma-separated with a header line. Unreadable lines are logged and left out.
std::vector<FactionName> ParseFactionNames(std::string_view text);
std::vector<FactionSuffix> ParseFactionSuffixes(std::string_view text);
