#pragma once

#include "Platform/Scene/Component.h"

// Starts random events in the universe.
class RandomUniverseEventsController : public Component {
    COMPONENT(RandomUniverseEventsController, Component)
};
