#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// A unit's hull and shields at a glance.
class UnitConditionControllerUI : public Component {
    COMPONENT(UnitConditionControllerUI, Component)

public:
    void SetLocalUnit(Ref<Unit> unit);
};
