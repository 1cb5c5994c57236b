#pragma once

#include "Common/Scenarios/NebulaBrightness.h"
#include "Common/Scenarios/NebulaColour.h"
#include "Common/Scenarios/NebulaStyle.h"
#include "Common/Scenarios/StarsCount.h"
#include "Platform/Content/Schema.h"

// What a sector's sky may be made of. By default any nebula will do.
struct SpaceConstructorParams {
    RECORD(SpaceConstructorParams);

    NebulaBrightness nebulaBrightness{31};
    NebulaColour NebulaColors = NebulaColours::All;
    NebulaStyle NebulaStyles{15};
    float NebulaComplexity = 0.6f;  // only kept, for saved games
    int NebulaCount = 28;
    int NebulaTextureCount = 10;  // how many of them may differ
    float StarsIntensity = 1;
    StarsCount starsCount = StarsCount::MEDIUM | StarsCount::HIGH;
};
