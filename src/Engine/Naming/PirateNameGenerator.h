#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Common/Factions/GenderChoice.h"

// Gang names for outlaw factions: an optional count word, an optional adjective, a name and an optional group word,
// with a short name for labels.

enum class PirateNamePrefixType { Allow = 0, None = 1, Force = 2 };
ENUM_NAMES(PirateNamePrefixType, Allow, None, Force)

struct PirateName {
    PirateNamePrefixType PrefixType = PirateNamePrefixType::Allow;
    std::string SingularName;
    std::string PluralName;
    GenderChoice Gender = GenderChoice::Unspecified;
    bool AllowNameAfterCount = false;
};

struct PirateGroupName {
    std::string Name;
    bool CanMixWithCount = false;
    GenderChoice Gender = GenderChoice::Unspecified;
};

struct PirateNameData {
    std::vector<std::string> Adjectives;
    std::vector<PirateGroupName> GroupNames;
    std::vector<PirateName> Names;
    std::array<std::string, 7> CountNames{"one", "two", "three", "four", "five", "six", "seven"};
};

struct GeneratedPirateName {
    std::string Name;
    std::string ShortName;
};

namespace PirateNameGenerator {
// A count lies in 1..7. None when no name qualifies.
std::optional<GeneratedPirateName> GenerateName(const PirateNameData& data, std::optional<int> personCount,
                                                GenderChoice genderChoice, float probabilityOfAdjective);
// That many distinct names. Gives up after many repeats, when the lists are too small.
std::vector<GeneratedPirateName> Generate(const PirateNameData& data, int numberToGenerate);
std::string CreateAbbeviatedShortName(const std::string& name);
bool CanUseAdjective(const std::string& prefix, const PirateName& name);
bool CanMixGroupGenderWithNameGender(GenderChoice preference, GenderChoice nameGender, GenderChoice groupGender);
}  // namespace PirateNameGenerator
