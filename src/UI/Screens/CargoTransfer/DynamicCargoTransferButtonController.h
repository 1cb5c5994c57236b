#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// A button that moves cargo between a unit and the others docked with it.
class DynamicCargoTransferButtonController : public Component {
    COMPONENT(DynamicCargoTransferButtonController, Component)

public:
    Ref<Unit> TransferringUnit;

    void Refresh();
};
