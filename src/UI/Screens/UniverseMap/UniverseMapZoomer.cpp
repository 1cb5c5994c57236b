#include "UI/Screens/UniverseMap/UniverseMapZoomer.h"

#include "Platform/Input/Input.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/MapPinch.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(UniverseMapZoomer) {
    schema
        .Fields(REQUIRED(universeMapScreen), REQUIRED(ZoomInButton), REQUIRED(ZoomOutButton),
                FIELD(ButtonChangeZoomRate), FIELD(MouseScrollZoomRate))
        .Actions(ACTION(MouseScroll), ACTION(ChangeZoom), ACTION(SetZoomLevel), ACTION(SetMinZoom), ACTION(SetMaxZoom),
                 ACTION(ResetZoom));
}

void UniverseMapZoomer::OnEnabled() { pinch = std::make_unique<MapPinch>(); }

void UniverseMapZoomer::OnDisabled() { pinch.reset(); }

void UniverseMapZoomer::UpdateZoomLevel() {
    if (ZoomInButton->IsPressed()) ZoomIn();
    if (ZoomOutButton->IsPressed()) ZoomOut();
    if (!pinch) return;
    UniverseMapScreen& map = *universeMapScreen;
    WidgetRect& content = *map.ItemHolder;
    const bool wasPinching = pinch->IsPinching();
    if (const std::optional<float> scale =
            pinch->GetWantedScale(WidgetRect::Of(*content.GetObject().GetParent()), content, map.ScaleFactor)) {
        SetZoomLevel(*scale);
        pinch->PlaceContent(content, map.ScaleFactor);
    }
    // The scroll view also follows the first finger, and would fling on when the fingers lift.
    if (wasPinching || pinch->IsPinching()) map.MapScrollView->StopMovement();
}

void UniverseMapZoomer::MouseScroll() { ChangeZoom(Input::GetWheelDelta() * MouseScrollZoomRate); }

void UniverseMapZoomer::ChangeZoom(float change) { SetZoomLevel(universeMapScreen->ScaleFactor + change); }

void UniverseMapZoomer::SetZoomLevel(float scaleFactor) { universeMapScreen->SetScaleFactor(scaleFactor); }

void UniverseMapZoomer::ResetZoom() { SetZoomLevel(universeMapScreen->GetDefaultScaleFactor()); }

float UniverseMapZoomer::GetMinZoom() const { return universeMapScreen->MinScaleFactor; }

float UniverseMapZoomer::GetMaxZoom() const { return universeMapScreen->MaxScaleFactor; }
