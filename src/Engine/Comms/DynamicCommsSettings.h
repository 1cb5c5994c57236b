#pragma once

#include "Common/Factions/Neutrality.h"
#include "Platform/Scene/Component.h"

class Faction;
class Person;

// How an AI faction regards the player, as far as its greetings go.
enum class DynamicCommsProfileOpinion { Neutral = 0, Friendly = 1, Unfriendly = 2 };
ENUM_NAMES(DynamicCommsProfileOpinion, Neutral, Friendly, Unfriendly)

// Greeting lines for one standing of an AI faction towards the player.
struct DynamicCommsProfile {
    RECORD(DynamicCommsProfile);

    Neutrality neutrality = Neutrality::Neutral;
    DynamicCommsProfileOpinion Opinion = DynamicCommsProfileOpinion::Neutral;
    std::vector<std::string> Messages;
};

// The placeholders that greeting lines may hold.
struct DynamicCommsSubstitutionSettings {
    RECORD(DynamicCommsSubstitutionSettings);

    std::string PlayerName = "#PlayerName#";
    std::string PlayerTitle = "#PlayerTitle#";
    std::string WeOrI = "#WeOrI#";
};

// How NPC pilots greet the player.
class DynamicCommsSettings : public Component {
    COMPONENT(DynamicCommsSettings, Component)

public:
    DynamicCommsSubstitutionSettings Substitutions;
    std::vector<DynamicCommsProfile> WelcomeMessageProfiles;        // a conversation's first greeting
    std::vector<DynamicCommsProfile> RepeatWelcomeMessageProfiles;  // coming back to the greeting
};

// Which greeting suits the standing of an AI faction towards the player.
namespace DynamicCommsProfileFinder {

Neutrality GetDynamicCommsNeutrality(Faction& playerFaction, Faction& aiFaction);
DynamicCommsProfileOpinion GetDynamicCommsOpinion(Faction& playerFaction, Faction& aiFaction);
const DynamicCommsProfile* GetProfile(Faction& playerFaction, Faction& aiFaction,
                                      const std::vector<DynamicCommsProfile>& profiles);
// The first of the best: 20 for a match of each, 5 for a neutral entry. None for an empty list.
const DynamicCommsProfile* GetBestProfile(const std::vector<DynamicCommsProfile>& profiles, Neutrality neutrality,
                                          DynamicCommsProfileOpinion opinion);

}  // namespace DynamicCommsProfileFinder

namespace DynamicCommsMessageSubstitutions {

std::string Substitute(std::string message, Ref<Person> playerPilot, Ref<Faction> aiFaction);

}  // namespace DynamicCommsMessageSubstitutions
