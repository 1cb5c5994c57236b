#pragma once

#include "Platform/Scene/Component.h"

struct AvatarData;

// Shows a portrait.
class AvatarRenderer : public Component {
    COMPONENT(AvatarRenderer, Component)

public:
    void SetAvatar(std::shared_ptr<AvatarData> avatar);
};
