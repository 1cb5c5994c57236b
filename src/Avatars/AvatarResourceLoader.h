#pragma once

#include "Platform/Scene/Component.h"

// Loads the layers that portraits are made of.
class AvatarResourceLoader : public Component {
    COMPONENT(AvatarResourceLoader, Component)

public:
    void Load();
};
