#pragma once

#include "Platform/Scene/Component.h"

class CameraSpectator;
class Unit;
class WorldBase;

// The main menu's backdrop: the camera drifts from ship to ship of the menu's world.
class AutoSpectator : public Component {
    COMPONENT(AutoSpectator, Component)

public:
    float maxSwitchTime = 10;           // game seconds a ship is watched at least
    float MinStateTimeUntilChange = 5;  // seconds since the camera last changed its way of watching

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnWorldInitialised(WorldBase& world);
    void ChooseShip();
    bool Qualifies(const Unit& unit) const;

    Ref<CameraSpectator> cameraSpectator;
    float lastSwitchTime = 0;
    Ref<WorldBase> world;
    Ref<Unit> spectatingUnit;
};
