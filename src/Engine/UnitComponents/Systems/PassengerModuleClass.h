/*
 * Holds the data of a cabin, with one passenger by default, and chooses the component that
 * represents it.
 */
#pragma once

#include "Engine/UnitComponents/ComponentClass.h"

// Defines a passenger cabin.
class PassengerModuleClass : public ComponentClass {
    COMPONENT(PassengerModuleClass, ComponentClass)

public:
    int PassengerCapacity = 1;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
