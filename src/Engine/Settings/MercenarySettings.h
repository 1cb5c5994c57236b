#pragma once

#include "Platform/Scene/Component.h"

// One length of hire that mercenaries offer.
class MercenaryHireDurationSetting : public Component {
    COMPONENT(MercenaryHireDurationSetting, Component)

public:
    std::string DisplayText = "1 Hour";
    float NumHours = 1;  // game hours
};

// The terms on which mercenaries work.
class MercenarySettings : public Component {
    COMPONENT(MercenarySettings, Component)

public:
    std::vector<Ref<MercenaryHireDurationSetting>> HireDurationSettings;
    float CombatRatingToHourRateConversion = 2000;  // credits an hour for each point of a fleet's rating
};
