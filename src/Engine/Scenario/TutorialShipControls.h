#pragma once

#include "Platform/Scene/Component.h"

class Action_Hud_ShowSpeech;
class WorldBase;

// A hook for a flying tutorial's own set-up once its world is ready, with the lines it may speak.
class TutorialShipControls : public Component {
    COMPONENT(TutorialShipControls, Component)

public:
    Ref<Action_Hud_ShowSpeech> ShowSteeringMessage;
    Ref<Action_Hud_ShowSpeech> ThrottleMessage;
    Ref<WorldBase> World;

    void CustomSetup() {}

protected:
    void OnCreated() override;
};
