/*
 * Press and release events set the state that IsPressed reads, with frame numbers to catch a press
 * that ends in the frame it began.
 */
#include "UI/Controls/RepeatableButton.h"

#include "Platform/Scene/Time.h"

DESCRIBE(RepeatableButton) {}

bool RepeatableButton::IsPressed() const { return pressed || clickedFrame == Time::Frame(); }

void RepeatableButton::OnPointerDown(const PointerEvent&) {
    pressed = true;
    pressedFrame = Time::Frame();
}

void RepeatableButton::OnPointerUp(const PointerEvent&) {
    // Pressed and let go in frame 10, clickedFrame becomes 10, and IsPressed stays true until the
    // frame number moves on.
    if (pressed && pressedFrame == Time::Frame()) clickedFrame = pressedFrame;
    pressed = false;
}

// Clearing both keeps a button disabled in mid-press from still reading as held.
void RepeatableButton::OnDisabled() {
    pressed = false;
    clickedFrame = -1;
}
