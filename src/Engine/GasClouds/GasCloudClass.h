#pragma once

#include "Platform/Scene/Component.h"

class Sprite;

// A kind of gas cloud: how well it hides what is inside, and how the map shows it.
class GasCloudClass : public Component {
    COMPONENT(GasCloudClass, Component)

public:
    float DetectionRangeMultiplier = 1;
    Ref<Sprite> UniverseMapSectorTypeSprite;
    Colour UniverseMapSectorSpriteColor = Colour::Black;
};
