#pragma once

#include "Platform/Scene/Component.h"

// The texts of an authored message.
class MessageTemplate : public Component {
    COMPONENT(MessageTemplate, Component)

public:
    int UniqueId = -1;
    std::string FromText;
    std::string ToText;
    std::string SubjectText;
    std::string MessageText;
};
