#pragma once

#include "Platform/Scene/Component.h"

// Fires one of the random events below it now and then while a scenario is being played.
class RandomUniverseEventsController : public Component {
    COMPONENT(RandomUniverseEventsController, Component)

public:
    float MaxTimeBetweenEvents = 720;  // seconds of scenario time
    float MinTimeBetweenEvents = 360;
    double NextEventTime = 0;  // scenario seconds of the next event; 0 until set

    void Init();  // the first event within MaxTimeBetweenEvents from now
    void GenerateEvent();
    void UpdateNextEventTime() { NextEventTime = GetNextEventTime(); }
    double GetNextEventTime() const;

protected:
    void OnUpdate() override;
};
