#pragma once

#include "Platform/Scene/Component.h"

// The sky pictures by sector.
class SkyBackgroundTextureMapping : public Component {
    COMPONENT(SkyBackgroundTextureMapping, Component)
};
