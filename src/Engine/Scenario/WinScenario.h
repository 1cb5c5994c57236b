#pragma once

#include "Engine/Scenario/WorldBase.h"

class Unit;

// The victory scene: a roving camera shows one ship beneath the victory screen, picking a new view now and then.
class WinScenario : public WorldBase {
    COMPONENT(WinScenario, WorldBase)

public:
    float ChangeUnitTime = 8;  // seconds of game clock between views
    Ref<Component> WinUI;      // the screen over the scene

    void ChangeUnit();  // a new view at once

protected:
    void OnNewGame() override;
    void update() override;

private:
    float lastChangeUnitTime = 0;
    Ref<Unit> spectateUnit;
};
