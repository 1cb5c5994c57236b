#pragma once

#include "Platform/Scene/Component.h"

// A rank that a faction's pilots can hold.
class PilotRank : public Component {
    COMPONENT(PilotRank, Component)

public:
    int UniqueId = -1;
    bool IsUsable = true;
    std::string Name;
    std::string ShortName;
    int Superiority = 0;  // higher outranks lower
};
