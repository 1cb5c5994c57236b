#pragma once

#include "Platform/Scene/Component.h"

// Components without data or behaviour, with which templates and scenes label their objects.

class UnitRespawnLocation : public Component {
    COMPONENT(UnitRespawnLocation, Component)
};

class UnitAvoidBounds : public Component {
    COMPONENT(UnitAvoidBounds, Component)
};

class UnitPassengerModule : public Component {
    COMPONENT(UnitPassengerModule, Component)
};
