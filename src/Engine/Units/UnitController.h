#pragma once

#include "Platform/Scene/Component.h"

// The base of whatever steers a unit.
class UnitController : public Component {
    COMPONENT(UnitController, Component)
};
