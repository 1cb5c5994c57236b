#pragma once

#include "Platform/Scene/Component.h"

class Person;
class Unit;

// Moves the player into another unit, with time held still until the view has followed.
class CurrentUnitChanger : public Component {
    COMPONENT(CurrentUnitChanger, Component)

public:
    void ChangeUnit(Person& player, Unit& unit);
    void ChangeUnitToInactiveSector(Person& player, Unit& unit);
    void ChangeUnitInternal(Person& player, Unit& unit);
};
