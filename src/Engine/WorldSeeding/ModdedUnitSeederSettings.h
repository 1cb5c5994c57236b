#pragma once

#include "Platform/Scene/Component.h"

// How units are refitted with equipment other than their class's standard fit: how often, which bays, and how much
// ammunition their launchers get.
class ModdedUnitSeederSettings : public Component {
    COMPONENT(ModdedUnitSeederSettings, Component)

public:
    bool ModStations = true;
    bool ModShips = true;
    float ProbabilityOfModdedShip = 0.15f;
    float ProbabilityOfModdedStation = 0.15f;
    float ProbabilityOfModdedTurret = 0.75f;  // per turret bay of a modded unit
    float ProbabilityOfModdedMisc = 0.4f;     // per other bay
    float MinCargoLoadoutMultiplier = 0.6f;   // on ammunition quantities
    float MaxCargoLoadoutMultiplier = 2.5f;
    bool ModEquipmentBay = false;
    bool AllowDowngrade = false;
};
