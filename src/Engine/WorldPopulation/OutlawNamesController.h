#pragma once

#include <optional>

#include "Engine/Naming/PirateNameGenerator.h"
#include "Platform/Scene/Component.h"

class TextAsset;

// Hands out names for outlaw gangs that no outlaw faction of the running universe bears yet, from a small cache
// refilled on demand.
class OutlawNamesController : public Component {
    COMPONENT(OutlawNamesController, Component)

public:
    Ref<TextAsset> AdjectivesFile;  // one per line
    Ref<TextAsset> GroupNamesFile;  // a header, then Name,CanMixWithCount,Gender
    Ref<TextAsset> NameListFile;    // a header, then SingularName,PluralName,Gender,PrefixType,AllowNameAfterCount
    int CacheCount = 20;

    void LoadNames();
    PirateNameData Load() const;
    static PirateNameData Parse(std::string_view adjectives, std::string_view groupNames, std::string_view names);
    const PirateNameData& GetPirateNameData() const { return pirateNameData; }
    void SetPirateNameData(PirateNameData data) { pirateNameData = std::move(data); }

    std::optional<GeneratedPirateName> PeekNextUniqueName();
    std::optional<GeneratedPirateName> GetAndRemoveUniqueName();
    bool HasUniqueName() { return PeekNextUniqueName().has_value(); }
    std::optional<GeneratedPirateName> GenerateName(std::optional<int> personCount, GenderChoice gender,
                                                    float probabilityOfAdjective) const;
    static std::vector<std::string> GetNamesInUse();

private:
    void CacheNewNames();

    std::vector<GeneratedPirateName> nextNames;
    PirateNameData pirateNameData;
};
