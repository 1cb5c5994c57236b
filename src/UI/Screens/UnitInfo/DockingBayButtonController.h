#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// A button that opens the list of the ships in a unit's hangar.
class DockingBayButtonController : public Component {
    COMPONENT(DockingBayButtonController, Component)

public:
    Ref<Unit> unit;
};
