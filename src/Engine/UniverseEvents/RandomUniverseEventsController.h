#pragma once

#include "Platform/Scene/Component.h"

// Starts random events in the universe.
class RandomUniverseEventsController : public Component {
    COMPONENT(RandomUniverseEventsController, Component)

public:
    float MaxTimeBetweenEvents = 720;  // seconds of scenario time
    float MinTimeBetweenEvents = 360;
    double NextEventTime = 0;  // scenario seconds of the next event; 0 until set
};
