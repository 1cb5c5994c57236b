#pragma once

#include "Platform/Scene/Component.h"

// How often each type of sector is generated.
class WorldPopulatorSectorTypeSettings : public Component {
    COMPONENT(WorldPopulatorSectorTypeSettings, Component)
};
