#pragma once

#include "Platform/Scene/Component.h"

// An occasion on which pilots may say something.
class DialogEvent : public Component {
    COMPONENT(DialogEvent, Component)

public:
    int UniqueId = -1;
    float HandledProbability = 0;
    bool PlayWhenSourceNull = false;  // the line outlives its speaker
};
