#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Icons for what a sector holds.
class SectorDisplayIcons : public Component {
    COMPONENT(SectorDisplayIcons, Component)

public:
    Ref<Sector> sector;

    void Refresh();
};
