/*
 * Holds defaults for distant scenery, which is switched off until Enabled is set.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Distant planets, moons and asteroid fields drawn behind a sector.
class BackgroundObjectsSettings : public Component {
    COMPONENT(BackgroundObjectsSettings, Component)

public:
    bool Enabled = false;
    float GeneralBackgroundObjectScale = 0.8f;
    float BackgroundPlanetScale = 0.2f;
    // At 1000 to one map unit, the 250000 render limit covers 250 map units.
    float BackgroundPlanetMapDistanceToActualDistance = 1000;
    float BackgroundObjectMaxRenderDistance = 250000;
    float BackPlanetUnitPositionScaleFactor = 0.01f;
    bool CreateDistantMoons = false;
    bool CreateDistanceAsteroidFields = false;
    // Counted in jumps: planets reach one jump further than asteroid clusters.
    int BackgroundObjectPlanetMaxJumpDistance = 2;
    int BackgroundObjectAsteroidClusterMaxJumpDistance = 1;
    float BackgroundAsteroidClusterScaleMultiplier = 8;
    float BackgroundAsteroidClusterRandomYPositionMultiplier = 0.4f;
};
