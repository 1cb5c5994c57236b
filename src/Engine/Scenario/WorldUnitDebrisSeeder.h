#pragma once

#include "Math/Vector.h"
#include "Platform/Scene/Component.h"

class Sector;
class UnitClass;
class WorldBase;

// Scatters wrecks over a new universe, each with a container of cargo beside it; the lawless sectors get most.
class WorldUnitDebrisSeeder : public Component {
    COMPONENT(WorldUnitDebrisSeeder, Component)

public:
    float ChanceOfNewGameShipDebris = 0.1f;  // per sector of security level 0; none at level 1
    std::vector<Ref<UnitClass>> NewGameShipDebrisClasses;

    void CreateShipDebris(Sector& sector);
    void CreateShipDebris(Sector& sector, Vector3 sectorPosition);

protected:
    void OnCreated() override;

private:
    void OnNewGame();

    Ref<WorldBase> world;
};
