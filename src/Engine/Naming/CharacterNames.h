#pragma once

#include <map>
#include <string_view>

#include "Platform/Content/Asset.h"
#include "Platform/Scene/Component.h"

class Person;

// The languages that the names of people are drawn from.
enum class CountryOrigin { Unknown = 0, English = 1, Italian = 2, Spanish = 3, German = 4 };

// First and last names for people. A person keeps two indexes into these lists, and so do saved games.
class CharacterNames : public Component {
    COMPONENT(CharacterNames, Component)

public:
    struct NameIndexes {
        int First = -1;
        int Last = -1;
    };

    Ref<TextAsset> FirstNamesFile;  // lines "name,country,gender"
    Ref<TextAsset> LastNamesFile;   // lines "name,country"

    void Init();
    void Load(std::string_view firstNamesText, std::string_view lastNamesText);

    void GenerateName(Person& person) const;
    std::optional<NameIndexes> TryGenerateName(bool isMale) const;
    int GetFirstNameIndex(CountryOrigin country, bool male) const;  // at random; -1 when there is none
    int GetLastNameIndex(CountryOrigin country) const;
    std::string GetName(int firstNameIndex, int lastNameIndex) const;  // empty when either is out of range
    static CountryOrigin GetCountryOfOriginFromText(std::string_view code);

private:
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    std::map<std::pair<CountryOrigin, bool>, std::vector<int>> firstNamesByCountryAndGender;
    std::map<CountryOrigin, std::vector<int>> lastNamesByCountry;
    bool hasInit = false;
};

class CharacterNameSettings : public Component {
    COMPONENT(CharacterNameSettings, Component)

public:
    float ProbabilityOfMale = 0.6f;
};
