/*
 * Holds one game's rules as plain public fields with defaults, and a const method that applies
 * them to a world without changing them.
 */
#pragma once

#include "Common/Scenarios/RespawnOnDeathPreference.h"
#include "Platform/Scene/Component.h"

class WorldBase;

// The rules of play that were chosen for one game.
class ScenarioOptions : public Component {
    COMPONENT(ScenarioOptions, Component)

public:
    bool FactionSpawningEnabled = true;
    bool AsteroidRespawningEnabled = true;
    float AsteroidRespawnTime = 0.5f;  // 0..1
    // Starts as NotSet, so code that reads it has to cope with no preference having been chosen.
    RespawnOnDeathPreference RespawnOnDeath = RespawnOnDeathPreference::NotSet;
    bool Permadeath = false;
    bool AllowTeleporting = true;
    bool PlayerPropertyAttackNotifications = true;
    bool AllowStationCapture = true;
    bool AllowAbandonShip = true;

    void ApplyOptions(WorldBase& world) const;
};
