#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Icons for the player's routes through a sector.
class SectorPathIconsDisplay : public Component {
    COMPONENT(SectorPathIconsDisplay, Component)

public:
    Ref<Sector> sector;

    void Refresh();
};
