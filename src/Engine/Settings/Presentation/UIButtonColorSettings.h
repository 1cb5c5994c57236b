#pragma once

#include "Platform/Scene/Component.h"

// The tint of a button in each of its states.
struct ButtonColourSet {
    RECORD(ButtonColourSet);

    Colour Normal = {1, 1, 1, 1};
    Colour Highlighted = {1, 1, 1, 1};
    Colour Pressed = {1, 1, 1, 1};
    Colour Disabled = {1, 1, 1, 1};
};

// Button colours.
class UIButtonColorSettings : public Component {
    COMPONENT(UIButtonColorSettings, Component)

public:
    ButtonColourSet ButtonColors;
    Colour ToggleGraphicColor = {0, 1, 1, 1};
    Colour NoItemsTextColor = {0.5f, 0.5f, 0.5f, 1};
    Colour DefaultTextColor = {1, 1, 1, 1};
};
