#pragma once

#include "Platform/Widgets/Selectable.h"

// A widget that the player clicks or taps: it raises Clicked and runs the actions content bound to it.
class Button : public Selectable {
    COMPONENT(Button, Selectable)

public:
    Event<> Clicked;
    Event<> Refused;  // the player clicked it while it could not be clicked, and may be told why
    BoundActions OnClick;

    void Click();  // does nothing unless the player could click it

    void OnPointerClick(const PointerEvent& event) override;
};
