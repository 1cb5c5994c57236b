#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Widgets/EventSystem.h"

// Tells whether its object is being held down, for actions that repeat until it is let go. A click quicker than a
// frame, pressed and let go between two frames, still counts as held for the frame that follows, so that it is never
// lost.
class RepeatableButton : public Component, public PressHandler {
    COMPONENT(RepeatableButton, Component)

public:
    bool IsPressed() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnDisabled() override;

private:
    bool pressed = false;
    int pressedFrame = -1;
    int clickedFrame = -1;  // a frame whose press was let go within it
};
