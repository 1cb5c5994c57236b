/*
 * Loads two name lists and picks random names from them for people. The names sit in flat vectors,
 * and the maps hold positions in those vectors, grouped by country and, for first names, by
 * gender. A person stores only the two positions, which GetName turns back into text. Init or Load
 * must therefore run before names are generated or looked up.
 */
#include "Engine/Naming/CharacterNames.h"

#include "Engine/People/Person.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

struct CountryOfOriginWeighting {
    std::string_view Code;
    CountryOrigin CountryOfOrigin = CountryOrigin::Unknown;
    float Weight = 0;
};

// Serves both to translate codes and to weight the draw. With four weights of 2, a country comes
// up 2 times in 8.
constexpr std::array<CountryOfOriginWeighting, 4> CountryOrigins = {{
    {"ENG", CountryOrigin::English, 2},
    {"ITA", CountryOrigin::Italian, 2},
    {"ESP", CountryOrigin::Spanish, 2},
    {"GER", CountryOrigin::German, 2},
}};

// Appends the names of a list and calls index(position, country, isMale) for each.
template <class Index>
void ReadNameList(std::string_view text, std::vector<std::string>& names, Index index) {
    for (const std::string& line : Strings::Lines(text)) {
        std::vector<std::string> fields = Strings::Split(line, ',');
        // Last-name lines have no gender field, so short lines are padded with empty text to keep
        // the reads below in range. A line without a country is then reported and skipped.
        fields.resize(3);
        const CountryOrigin country = CharacterNames::GetCountryOfOriginFromText(fields[1]);
        if (country == CountryOrigin::Unknown) {
            Log::Error("Found unknown country of origin in names: {0}", fields[1]);
            continue;
        }
        // Called before the name is added, when the list's size is the position the name will get.
        // Skipped lines take no position. Since saved games hold these positions, inserting,
        // removing or reordering lines would change the names of saved people. A gender other than
        // "F" counts as male.
        index(static_cast<int>(names.size()), country, fields[2] != "F");
        names.push_back(fields[0]);
    }
}

template <class Map>
int RandomNameIndex(const Map& lists, const typename Map::key_type& key) {
    const auto found = lists.find(key);
    // A key exists only once a position has been added under it, so a list that is found is never
    // empty.
    return found == lists.end() ? -1 : CollectionExtensions::GetRandom(found->second);
}

}  // namespace

DESCRIBE(CharacterNames) { schema.Fields(FIELD(FirstNamesFile), FIELD(LastNamesFile)); }

DESCRIBE(CharacterNameSettings) { schema.Fields(FIELD(ProbabilityOfMale)); }

void CharacterNames::Init() {
    // The flag is set before the files are checked, so a call made without them uses up the only
    // attempt.
    if (std::exchange(hasInit, true) || !FirstNamesFile || !LastNamesFile) return;
    Load(FirstNamesFile->GetText(), LastNamesFile->GetText());
}

void CharacterNames::Load(std::string_view firstNamesText, std::string_view lastNamesText) {
    ReadNameList(firstNamesText, firstNames, [&](int index, CountryOrigin country, bool isMale) {
        firstNamesByCountryAndGender[{country, isMale}].push_back(index);
    });
    ReadNameList(lastNamesText, lastNames,
                 [&](int index, CountryOrigin country, bool) { lastNamesByCountry[country].push_back(index); });
}

CountryOrigin CharacterNames::GetCountryOfOriginFromText(std::string_view code) {
    // The code must match exactly, including its case.
    const auto found = std::ranges::find(CountryOrigins, code, &CountryOfOriginWeighting::Code);
    return found == CountryOrigins.end() ? CountryOrigin::Unknown : found->CountryOfOrigin;
}

void CharacterNames::GenerateName(Person& person) const {
    if (person.HasGeneratedName()) Log::Warning("Person {0} already has a name. Name will be overwritten", person);
    const std::optional<NameIndexes> name = TryGenerateName(person.IsMale);
    // When no name can be made, the person keeps the one they had.
    if (!name) return;
    person.SetHasGeneratedName(true);
    person.SetGeneratedFirstNameId(name->First);
    person.SetGeneratedLastNameId(name->Last);
    person.RefreshName();
}

std::optional<CharacterNames::NameIndexes> CharacterNames::TryGenerateName(bool isMale) const {
    // One country serves both halves, so that an English first name does not meet an Italian last
    // name.
    const CountryOrigin country = CollectionExtensions::GetRandomWeighted(CountryOrigins).CountryOfOrigin;
    const int first = GetFirstNameIndex(country, isMale);
    const int last = GetLastNameIndex(country);
    if (first < 0 || last < 0) return std::nullopt;
    return NameIndexes{first, last};
}

int CharacterNames::GetFirstNameIndex(CountryOrigin country, bool male) const {
    return RandomNameIndex(firstNamesByCountryAndGender, {country, male});
}

int CharacterNames::GetLastNameIndex(CountryOrigin country) const {
    return firstNames.empty() ? -1 : RandomNameIndex(lastNamesByCountry, country);
}

std::string CharacterNames::GetName(int firstNameIndex, int lastNameIndex) const {
    // Catches the -1 of a person without a name as well as positions beyond the lists now loaded.
    if (firstNameIndex < 0 || firstNameIndex >= std::ssize(firstNames)) return {};
    if (lastNameIndex < 0 || lastNameIndex >= std::ssize(lastNames)) return {};
    return firstNames[firstNameIndex] + ' ' + lastNames[lastNameIndex];
}
