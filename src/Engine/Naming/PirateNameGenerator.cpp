/*
 * Builds crew names from an optional count word, an optional adjective, a base name and an
 * optional group word. GenerateName first picks the base name, because its gender, prefix type and
 * spelling decide which adjectives and groups may join it. Generate repeats this until it has
 * enough distinct names or has met too many repeats. The results depend on the order of the random
 * draws.
 */
#include "Engine/Naming/PirateNameGenerator.h"

#include <set>

#include "Math/Random.h"
#include "Platform/Text/Strings.h"

namespace {

// The result points into the caller's data and is valid only as long as that data is. The upper
// bound of the draw is excluded, so the last candidate is reachable and no further index is.
template <class T>
const T* PickUniform(const std::vector<const T*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

std::optional<GeneratedPirateName> PirateNameGenerator::GenerateName(const PirateNameData& data,
                                                                     std::optional<int> personCount,
                                                                     GenderChoice genderChoice,
                                                                     float probabilityOfAdjective) {
    std::string countWord;
    // Counts start at 1 and the list at 0, so a count of 2 reads entry 1. A count outside the list
    // gives no word but still restricts the names and groups below.
    if (personCount && *personCount >= 1 && *personCount <= static_cast<int>(data.CountNames.size()))
        countWord = Strings::ToTitleCase(data.CountNames[*personCount - 1]);

    std::vector<const PirateName*> names;
    for (const PirateName& name : data.Names) {
        if (personCount && !name.AllowNameAfterCount) continue;
        // A neutral name suits any request. When no gender is requested, only neutral names pass.
        if (name.Gender == GenderChoice::Unspecified || name.Gender == genderChoice) names.push_back(&name);
    }
    const PirateName* name = PickUniform(names);
    if (!name) return std::nullopt;

    std::string adjective;
    // Force skips the draw and Allow makes one. Even a forced adjective is left out when none of
    // them suits the name.
    if (name->PrefixType == PirateNamePrefixType::Force ||
        (name->PrefixType == PirateNamePrefixType::Allow && Random::Value() < probabilityOfAdjective)) {
        std::vector<const std::string*> adjectives;
        for (const std::string& candidate : data.Adjectives) {
            if (CanUseAdjective(candidate, *name)) adjectives.push_back(&candidate);
        }
        if (const std::string* chosen = PickUniform(adjectives)) adjective = *chosen;
    }
    const bool hasAdjective = !Strings::IsBlank(adjective);

    const float draw = Random::Value();
    // A gender was requested but the name is neutral, so a group word is needed to express it.
    // Otherwise a group is added 35% of the time, and not to a name with a hyphen, which might
    // gain a second one from the adjective.
    const bool wantGroup = genderChoice != GenderChoice::Unspecified && name->Gender == GenderChoice::Unspecified
                               ? true
                               : draw < 0.35f && name->SingularName.find('-') == std::string::npos;
    const PirateGroupName* group = nullptr;
    if (wantGroup) {
        std::vector<const PirateGroupName*> groups;
        for (const PirateGroupName& candidate : data.GroupNames) {
            if (personCount && !candidate.CanMixWithCount) continue;
            // Gender is expressed at most once: a gendered name takes a neutral group, and a
            // neutral name takes a group of the requested gender.
            const bool neutralOnly =
                genderChoice == GenderChoice::Unspecified || name->Gender != GenderChoice::Unspecified;
            if (neutralOnly ? candidate.Gender == GenderChoice::Unspecified : candidate.Gender == genderChoice)
                groups.push_back(&candidate);
        }
        // With no suitable group this is null, and the plural form is used below.
        group = PickUniform(groups);
    }
    const bool hasGroup = group && !Strings::IsBlank(group->Name);

    std::string text = adjective;
    if (group) {
        // An adjective "Bloody", the name "Hand" and a group "Crew" give "Bloody-hand Crew";
        // without the group, the plural form gives "Bloody Hands".
        text += hasAdjective ? "-" + Strings::ToLower(name->SingularName) : name->SingularName;
        text += " " + group->Name;
    } else {
        if (hasAdjective) text += " ";
        text += name->PluralName;
    }

    GeneratedPirateName result;
    // The abbreviation is made from the text without its count word: "Bloody-hand Crew" becomes
    // "BHC". A long plural standing alone has nothing to split on and stays whole.
    result.ShortName =
        (hasAdjective && hasGroup) || name->PluralName.size() > 9 ? CreateAbbeviatedShortName(text) : name->PluralName;
    result.Name = Strings::IsBlank(countWord) ? text : countWord + " " + text;
    return result;
}

std::vector<GeneratedPirateName> PirateNameGenerator::Generate(const PirateNameData& data, int numberToGenerate) {
    constexpr int RepeatsPerName = 50;
    std::vector<GeneratedPirateName> names;
    std::set<std::string> seen;
    int repeats = 0;
    // Small word lists may not hold enough distinct names, so the repeats are capped in total: 500
    // for 10 names. The result can be shorter than asked for.
    while (static_cast<int>(names.size()) < numberToGenerate &&
           repeats < RepeatsPerName * std::max(numberToGenerate, 1)) {
        std::optional<int> count;
        // The upper bound is excluded, so counts run from 2 to 4.
        if (Random::Value() < 0.15f) count = Random::Range(2, 5);
        std::optional<GeneratedPirateName> name = GenerateName(data, count, GenderChoice::Unspecified, 0.4f);
        if (!name) break;
        // Compares full names, count word included, so the same crew with and without a count
        // passes as two names.
        if (seen.insert(name->Name).second) {
            names.push_back(std::move(*name));
        } else {
            ++repeats;
        }
    }
    return names;
}

std::string PirateNameGenerator::CreateAbbeviatedShortName(const std::string& name) {
    if (name.find_first_of(" -") == std::string::npos) return name;
    std::string initials;
    size_t start = 0;
    while (start < name.size()) {
        const size_t end = std::min(name.find_first_of(" -", start), name.size());
        // Neighbouring separators leave an empty piece, which adds no initial.
        if (end > start) initials += Strings::ToUpper(name.substr(start, 1));
        start = end + 1;
    }
    return initials;
}

// Avoids echoes by comparing the first three letters without regard to case: "Blood" is refused
// before "Bloodhand", while "Black" is accepted. Words shorter than three letters are accepted
// unchecked.
bool PirateNameGenerator::CanUseAdjective(const std::string& prefix, const PirateName& name) {
    if (prefix.size() < 3 || name.SingularName.size() < 3) return true;
    return Strings::ToLower(prefix.substr(0, 3)) != Strings::ToLower(name.SingularName.substr(0, 3));
}

// States the same pairing rule that GenerateName applies when it gathers its groups, so the two
// must be changed together.
bool PirateNameGenerator::CanMixGroupGenderWithNameGender(GenderChoice preference, GenderChoice nameGender,
                                                          GenderChoice groupGender) {
    if (nameGender != GenderChoice::Unspecified) return groupGender == GenderChoice::Unspecified;
    return groupGender == preference;
}
