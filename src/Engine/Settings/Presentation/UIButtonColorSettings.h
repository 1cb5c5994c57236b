/*
 * Holds a set of control colours and three single colours that start as cyan, mid grey and white.
 */
#pragma once

#include "Platform/Widgets/Selectable.h"

// Button colours.
class UIButtonColorSettings : public Component {
    COMPONENT(UIButtonColorSettings, Component)

public:
    ControlColours ButtonColors;
    Colour ToggleGraphicColor = {0, 1, 1, 1};
    Colour NoItemsTextColor = {0.5f, 0.5f, 0.5f, 1};
    Colour DefaultTextColor = {1, 1, 1, 1};
};
