#pragma once

#include "Platform/Scene/Component.h"

class ComponentClass;
class UnitComponentHolder;

// The equipment market of a station.
class UnitComponentTrader : public Component {
    COMPONENT(UnitComponentTrader, Component)

public:
    bool SellsSpecificComponents = false;  // only those below, and not everything
    std::vector<Ref<ComponentClass>> AvailableComponentClasses;
    Ref<UnitComponentHolder> UnitComponents;

    void Init();
};
