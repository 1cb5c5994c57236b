/*
 * Turns three text assets into name data and deals generated gang names from a cache. LoadNames or
 * SetPirateNameData has to fill pirateNameData first, since generation reads nothing else. Peeking
 * and taking both refill nextNames when it has run dry, and the refill drops names that
 * GetNamesInUse reports. GenerateName goes round the cache and makes no check against names in
 * use.
 */
#include "Engine/WorldPopulation/OutlawNamesController.h"

#include <set>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Math/Random.h"
#include "Platform/Content/Asset.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"

DESCRIBE(OutlawNamesController) {
    schema.Fields(FIELD(AdjectivesFile), FIELD(GroupNamesFile), FIELD(NameListFile), FIELD(CacheCount));
}

namespace {

// Strips the carriage return that Windows line endings leave behind, which matters most for
// adjectives, as they get no later trimming. Blank lines are dropped, so a trailing newline adds
// no empty entry.
std::vector<std::string> ReadLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string& line : Strings::Lines(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Strings::IsBlank(line)) lines.push_back(std::move(line));
    }
    return lines;
}

// Anything but the word true counts as false without an error: " TRUE " gives true, while "1" and
// "yes" give false.
bool ParseBool(const std::string& text) { return Strings::ToLower(Strings::Trim(text)) == "true"; }

// Unlike ParseBool this refuses unknown text by throwing. The line number serves the message only.
template <class E>
E ParseMember(const std::string& text, int lineNumber) {
    const std::optional<E> value = ParseEnum<E>(Strings::Trim(text));
    if (!value) throw std::runtime_error(Format("Invalid data on line {0}", lineNumber));
    return *value;
}

// An asset that is not set yields no lines, so its list stays empty instead of failing the load.
std::string TextOf(const Ref<TextAsset>& file) { return file ? file->GetText() : std::string(); }

}  // namespace

// Parse throws before the assignment takes place, so a bad file leaves the earlier name data as it
// was.
void OutlawNamesController::LoadNames() { pirateNameData = Load(); }

PirateNameData OutlawNamesController::Load() const {
    return Parse(TextOf(AdjectivesFile), TextOf(GroupNamesFile), TextOf(NameListFile));
}

PirateNameData OutlawNamesController::Parse(std::string_view adjectives, std::string_view groupNames,
                                            std::string_view names) {
    PirateNameData data;
    data.Adjectives = ReadLines(adjectives);

    const std::vector<std::string> groupLines = ReadLines(groupNames);
    // Starts at 1 to pass over the header; a file with a header alone, or with nothing, adds no
    // groups.
    for (size_t i = 1; i < groupLines.size(); ++i) {
        const std::vector<std::string> fields = Strings::Split(groupLines[i], ',');
        // Further columns after the third are ignored here, whereas the name list below insists on
        // its exact width.
        if (fields.size() < 3) throw std::runtime_error(Format("Invalid data on line {0}", i + 1));
        data.GroupNames.push_back(
            {fields[0], ParseBool(fields[1]), ParseMember<GenderChoice>(fields[2], static_cast<int>(i) + 1)});
    }

    const std::vector<std::string> nameLines = ReadLines(names);
    for (size_t i = 1; i < nameLines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::vector<std::string> fields = Strings::Split(nameLines[i], ',');
        // There is no quoting, so a comma inside a name makes a sixth field and stops the load.
        if (fields.size() != 5) throw std::runtime_error(Format("Invalid data on line {0}", lineNumber));
        PirateName name;
        name.SingularName = fields[0];
        name.PluralName = fields[1];
        name.Gender = ParseMember<GenderChoice>(fields[2], lineNumber);
        name.PrefixType = ParseMember<PirateNamePrefixType>(fields[3], lineNumber);
        name.AllowNameAfterCount = ParseBool(fields[4]);
        data.Names.push_back(std::move(name));
    }
    return data;
}

// Leaves the name in the cache, so a GetAndRemoveUniqueName that follows directly returns this
// same one. Nothing comes back only when a refill found no free name.
std::optional<GeneratedPirateName> OutlawNamesController::PeekNextUniqueName() {
    if (nextNames.empty()) CacheNewNames();
    if (nextNames.empty()) return std::nullopt;
    return nextNames.back();
}

std::optional<GeneratedPirateName> OutlawNamesController::GetAndRemoveUniqueName() {
    if (nextNames.empty()) CacheNewNames();
    if (nextNames.empty()) return std::nullopt;
    GeneratedPirateName name = nextNames.back();
    nextNames.pop_back();
    return name;
}

std::optional<GeneratedPirateName> OutlawNamesController::GenerateName(std::optional<int> personCount,
                                                                       GenderChoice gender,
                                                                       float probabilityOfAdjective) const {
    return PirateNameGenerator::GenerateName(pirateNameData, personCount, gender, probabilityOfAdjective);
}

// Without an engine the list is empty, and every generated name then counts as free. Freelancers
// are left out, so their names do not block a gang name.
std::vector<std::string> OutlawNamesController::GetNamesInUse() {
    std::vector<std::string> names;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return names;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (faction && faction->factionType == FactionType::Outlaw && !faction->IsFreelancer())
            names.push_back(faction->Name);
    }
    return names;
}

void OutlawNamesController::CacheNewNames() {
    nextNames.clear();
    const std::vector<std::string> used = GetNamesInUse();
    const std::set<std::string> inUse(used.begin(), used.end());
    std::vector<GeneratedPirateName> candidates;
    // Filtering comes after generation, so the cache can end up with fewer than CacheCount names,
    // or with none.
    for (GeneratedPirateName& name : PirateNameGenerator::Generate(pirateNameData, CacheCount)) {
        if (!inUse.contains(name.Name)) candidates.push_back(std::move(name));
    }
    // Draws without putting back, which shuffles the order. With a CacheCount of 20 and 17
    // candidates left, the loop ends at 17 because the candidates run out.
    while (static_cast<int>(nextNames.size()) < CacheCount && !candidates.empty()) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        nextNames.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
}
