#pragma once

#include "Platform/Widgets/Selectable.h"

class Button : public Selectable {
    COMPONENT(Button, Selectable)

public:
    Event<> Clicked;
    BoundActions OnClick;

    void Click();  // does nothing unless the player could click it

    void OnPointerClick(const PointerEvent& event) override;
};
