#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Widgets/EventSystem.h"

// Tells whether its object is being held down, for actions that repeat until it is let go.
class RepeatableButton : public Component, public PressHandler {
    COMPONENT(RepeatableButton, Component)

public:
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }

protected:
    void OnDisabled() override { pressed = false; }

private:
    bool pressed = false;
};
