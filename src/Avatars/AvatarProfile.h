#pragma once

#include "Platform/Scene/Component.h"

// A family of portraits.
class AvatarProfile : public Component {
    COMPONENT(AvatarProfile, Component)

public:
    int Id = -1;
};
