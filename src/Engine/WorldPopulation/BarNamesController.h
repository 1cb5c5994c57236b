#pragma once

#include "Platform/Scene/Component.h"

// Names bars.
class BarNamesController : public Component {
    COMPONENT(BarNamesController, Component)

public:
    void LoadNames();
};
