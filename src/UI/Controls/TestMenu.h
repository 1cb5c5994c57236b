#pragma once

#include "Platform/Scene/Component.h"

// Developer aids on the overlay. The game's own menus lead to neither.

class UnitClass;

// A button that opens the game scene from a test scene.
class TestMenuLoader : public Component {
    COMPONENT(TestMenuLoader, Component)

protected:
    void OnUpdate() override;
};

// A button for each class that can be piloted, which swaps the player's ship for a new one of that class.
class TestingChangePlayerShipcs : public Component {
    COMPONENT(TestingChangePlayerShipcs, Component)

public:
    int ButtonWidth = 100;
    int ButtonHeight = 50;
    Vector3 PositionOffset;

    static void TryChangePlayerShip(const UnitClass& unitClass);

protected:
    void OnUpdate() override;
};
