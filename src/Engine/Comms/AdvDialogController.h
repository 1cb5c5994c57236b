#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class Faction;
class Person;

// The occasions on which a faction's leader writes to the player in person.
enum class AdvDialogType { None = 0, WarDeclaration = 1 };
ENUM_NAMES(AdvDialogType, None, WarDeclaration)

// One authored variant of a personal message, for a range of the speaking faction's character, its opinion of the
// player and the speaker's properness. "{I_or_We}", "{my_or_our}" and "{me_or_us}" let it speak as one or as many.
class AdvDialogMessage : public Component {
    COMPONENT(AdvDialogMessage, Component)

public:
    AdvDialogType DialogType = AdvDialogType::None;
    std::string Message;
    std::string SingularVersion, PluralVersion;
    bool HasSingularPluralVariants = false;
    float MinAggression = 0, MaxAggression = 1;
    float MinGreed = 0, MaxGreed = 1;
    float MinVirtue = 0, MaxVirtue = 1;
    float MinOpinion = -1, MaxOpinion = 1;
    float MinProperness = 0, MaxProperness = 1;
    bool ExcludeFreelancer = false;  // never from a faction of one pilot

    void Compile();
};

// Holds the personal messages that NPCs send the player, by type, and picks one that suits the speaker.
class AdvDialogController : public Component {
    COMPONENT(AdvDialogController, Component)

public:
    void Init();
    // Empty when no message fits.
    std::string GetMessaage(AdvDialogType type, Ref<Faction> sourceFaction, Ref<Person> sourcePerson,
                            std::optional<float> opinionToSource) const;
    static bool MessageMatches(const AdvDialogMessage& message, Ref<Faction> sourceFaction, Ref<Person> sourcePerson,
                               std::optional<float> opinionToSource, bool sourceIsFreelancer);

private:
    std::map<AdvDialogType, std::vector<Ref<AdvDialogMessage>>> messageByType;
};
