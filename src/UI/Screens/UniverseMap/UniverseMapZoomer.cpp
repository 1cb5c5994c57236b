/*
 * Turns held buttons, wheel movement and bound actions into a new scale and hands it to the screen
 * through SetZoomLevel. The scale and its limits belong to the screen; no zoom state is kept here.
 */
#include "UI/Screens/UniverseMap/UniverseMapZoomer.h"

#include "Platform/Input/Input.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(UniverseMapZoomer) {
    schema
        .Fields(REQUIRED(universeMapScreen), REQUIRED(ZoomInButton), REQUIRED(ZoomOutButton),
                FIELD(ButtonChangeZoomRate), FIELD(MouseScrollZoomRate))
        .Actions(ACTION(MouseScroll), ACTION(ChangeZoom), ACTION(SetZoomLevel), ACTION(SetMinZoom), ACTION(SetMaxZoom),
                 ACTION(ResetZoom));
}

// Polled from the screen's update. If both buttons are held, the two steps are equal and opposite.
void UniverseMapZoomer::UpdateZoomLevel() {
    if (ZoomInButton->IsPressed()) ZoomIn();
    if (ZoomOutButton->IsPressed()) ZoomOut();
}

// Counts notches, not time: two notches at a rate of 0.1 add 0.2.
void UniverseMapZoomer::MouseScroll() { ChangeZoom(Input::GetWheelDelta() * MouseScrollZoomRate); }

// The change is added, not multiplied, so the same step weighs more when zoomed out.
void UniverseMapZoomer::ChangeZoom(float change) { SetZoomLevel(universeMapScreen->ScaleFactor + change); }

void UniverseMapZoomer::SetZoomLevel(float scaleFactor) { universeMapScreen->SetScaleFactor(scaleFactor); }

void UniverseMapZoomer::ResetZoom() { SetZoomLevel(universeMapScreen->GetDefaultScaleFactor()); }

float UniverseMapZoomer::GetMinZoom() const { return universeMapScreen->MinScaleFactor; }

float UniverseMapZoomer::GetMaxZoom() const { return universeMapScreen->MaxScaleFactor; }
