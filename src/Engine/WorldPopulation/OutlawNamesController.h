#pragma once

#include "Platform/Scene/Component.h"

// Names outlaw factions.
class OutlawNamesController : public Component {
    COMPONENT(OutlawNamesController, Component)

public:
    void LoadNames();
};
