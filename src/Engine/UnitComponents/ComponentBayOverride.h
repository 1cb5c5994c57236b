#pragma once

#include "Platform/Scene/Component.h"

class ComponentClass;

// Placed beside a bay, it names the equipment that this one unit gets in place of the bay's stock equipment.
class ComponentBayOverride : public Component {
    COMPONENT(ComponentBayOverride, Component)

public:
    Ref<ComponentClass> componentClass;
};
