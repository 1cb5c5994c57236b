#pragma once

#include "Common/Scenarios/NebulaBrightness.h"
#include "Common/Scenarios/NebulaColour.h"
#include "Common/Scenarios/NebulaStyle.h"
#include "Common/Scenarios/StarsCount.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// What a sector's backdrop may be made of, where that is not the game's default.
struct ModelSectorAppearance {
    NebulaBrightness nebulaBrightness{31};  // any
    NebulaColour NebulaColors{255};
    NebulaStyle NebulaStyles{15};
    float NebulaComplexity = 0.6f;
    int NebulaCount = 28;
    int NebulaTextureCount = 10;
    float StarsIntensity = 1;
    StarsCount starsCount = StarsCount::MEDIUM | StarsCount::HIGH;
};

struct ModelSector {
    int Id = 0;
    std::string Name;
    Vec3 MapPosition;
    std::string Description;
    float GateDistanceMultiplier = 0;
    int RandomSeed = 0;
    Vec3 BackgroundRotation;  // Euler degrees
    Vec3 DirectionLightRotation;
    Vec3 DirectionLightColor;
    Vec3 AmbientLightColor;
    double LastTimeChangedControl = 0;
    float LightDirectionFudge = 0;
    std::optional<ModelSectorAppearance> CustomAppearance;
};

struct ModelSectorPatrolPathNode {
    Vec3 SectorPosition;
    int Order = 0;  // nodes are flown by this, not by their place in the list
};

struct ModelSectorPatrolPath {
    int Id = 0;
    ModelSector* Sector = nullptr;
    bool IsLoop = false;
    std::vector<ModelSectorPatrolPathNode> Nodes;
};

struct ModelMoon {
    ModelUnit* Unit = nullptr;
    ModelUnit* OrbitUnit = nullptr;
    Vec3 OffsetFromPlanet;
};
