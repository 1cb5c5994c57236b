#pragma once

#include "Platform/Scene/Component.h"

// Words a station's greeting.
class DynamicCommsWelcomeMessageCalculator : public Component {
    COMPONENT(DynamicCommsWelcomeMessageCalculator, Component)
};
