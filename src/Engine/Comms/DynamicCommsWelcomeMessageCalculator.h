#pragma once

#include "Platform/Scene/Component.h"

class ICommsController;

// Words the greeting of an NPC pilot.
class DynamicCommsWelcomeMessageCalculator : public Component {
    COMPONENT(DynamicCommsWelcomeMessageCalculator, Component)

public:
    std::string GetMessage(ICommsController& commsController) const;  // empty without a fitting line
};
