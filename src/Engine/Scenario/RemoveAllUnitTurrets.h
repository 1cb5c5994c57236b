#pragma once

#include "Platform/Scene/Component.h"

// Marks an authored unit that starts a new game with empty turret bays.
class RemoveAllUnitTurrets : public Component {
    COMPONENT(RemoveAllUnitTurrets, Component)
};
