#pragma once

#include "Platform/Scene/Component.h"


// The docked view's menu of what the dock has to offer.
class DockFacilitiesUI : public Component {
    COMPONENT(DockFacilitiesUI, Component)

public:
    void Refresh();
};
