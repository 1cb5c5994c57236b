#pragma once

#include "Common/Factions/FactionAIType.h"
#include "Common/Factions/FactionType.h"
#include "Common/Units/StationPurpose.h"
#include "Platform/Scene/Component.h"

class FactionShipCapType;

// Whether a kind of faction would rather settle in secure sectors, in lawless ones, or does not mind.
enum class SecurityTypePreference { None = 0, Secure = 1, Insecure = 2 };
ENUM_NAMES(SecurityTypePreference, None, Secure, Insecure)

// What all factions of one type have in common: their AI, what they may build and where they like to live.
class FactionTypeInfo : public Component {
    COMPONENT(FactionTypeInfo, Component)

public:
    FactionType factionType = FactionType::None;
    FactionAIType factionAIType = FactionAIType::None;

    Ref<FactionShipCapType> ShipCapType;  // none: only factions with a fixed ship count build
    int BaseRpProvision = 500;
    float MinShipCombatRating = 0;
    float MaxShipCombatRating = 10;
    bool BuildCloakedShips = false;
    std::vector<StationPurpose> AllowableStationPurposes;
    bool BuildIllegalStations = false;

    SecurityTypePreference securityTypePreference = SecurityTypePreference::None;
    float SecurityTypePreferenceMultiplier = 0.2f;
    float BorderSectorPreference = 0;
    bool CanMakeHomeInHostileControlledSector = false;
    float SecurityRatingMultiplier = 0;

    bool GeneratePassengerGroups = true;
    bool ReceivePassengerGroups = true;
    float ProbabilityOfRandomGroupStartPositionMultiplier = 1;
    float ProbabilityOfBountySeededOnPilots = 1;
    float ProbabilityOfSeedingBountyPlacedOnOthers = 1;
    float DistressCallProbabilityMultiplier = 1;
    float ProbabilityOfDistressCallGoingToPlayerMultiplier = 1;

    std::string CustomUnitDesignation;
    std::string ShortCustomUnitDesignation;
    std::string WarPartyUnitDesignation;

    StationPurpose GetAllowableStationPurposesFlags() const;
};
