#pragma once

#include "Platform/Scene/Component.h"

// The bar of shortcuts over the title of in-game screens.
class DockUIHeader : public Component {
    COMPONENT(DockUIHeader, Component)

public:
    static void ToggleUniverseMap();
};
