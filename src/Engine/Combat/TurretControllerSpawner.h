#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Unit;

// Puts the turrets of units that nobody flies, stations above all, under automatic fire at any hostile.
class TurretControllerSpawner : public Component {
    COMPONENT(TurretControllerSpawner, Component)

public:
    static void SpawnTurretNpcs(EngineKVO& engine);
    static bool ShouldAutomateTurrets(Ref<Unit> unit);
    static void AutomateTurrets(Unit& unit);
    static void SetupAutoTurretModule(Unit& unit);
};
