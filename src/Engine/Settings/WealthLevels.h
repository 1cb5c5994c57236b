#pragma once

#include "Platform/Scene/Component.h"

// The words for fortunes up to a limit.
class WealthLevel : public Component {
    COMPONENT(WealthLevel, Component)

public:
    int CreditLimit = 0;
    std::string Description;
};

// A scale that turns an amount of credits into words.
class WealthLevels : public Component {
    COMPONENT(WealthLevels, Component)

public:
    std::vector<Ref<WealthLevel>> Levels;  // by rising limit
};
