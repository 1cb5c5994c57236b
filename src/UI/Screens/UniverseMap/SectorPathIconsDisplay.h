#pragma once

#include "Platform/Scene/Component.h"

class Graphic;
class Sector;

// Marks a sector that holds the end of one of the player's paths. Its host refreshes it.
class SectorPathIconsDisplay : public Component {
    COMPONENT(SectorPathIconsDisplay, Component)

public:
    Ref<Sector> sector;
    Ref<Graphic> MissionPathIcon, CustomPathIcon;

    void Refresh();

protected:
    void OnEnabled() override { Refresh(); }
};
