#pragma once

#include "Platform/Scene/Component.h"

// How seeded ships are refitted.
class ModdedUnitSeederSettings : public Component {
    COMPONENT(ModdedUnitSeederSettings, Component)
};
