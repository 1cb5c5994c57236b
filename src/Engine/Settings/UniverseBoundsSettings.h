#pragma once

#include "Platform/Scene/Component.h"

// How large a sector is. The bounds hold on x and on z.
class UniverseBoundsSettings : public Component {
    COMPONENT(UniverseBoundsSettings, Component)

public:
    int SectorSize = 16000;
    float MaxUnitDistanceFromOriginLowerBound = 6500;  // things are placed and built within this
    float MaxUnitDistanceFromOriginUpperBound = 7000;  // and are out of bounds beyond this

    float GetSectorSizeOverTwo() const { return static_cast<float>(SectorSize) * 0.5f; }
};
