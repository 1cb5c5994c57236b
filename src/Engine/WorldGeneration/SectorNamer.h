#pragma once

#include "Platform/Scene/Component.h"

// Names generated sectors.
class SectorNamer : public Component {
    COMPONENT(SectorNamer, Component)
};
