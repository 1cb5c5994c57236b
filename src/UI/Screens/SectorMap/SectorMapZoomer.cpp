#include "UI/Screens/SectorMap/SectorMapZoomer.h"

#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/MapPinch.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/SectorMap/SectorMap.h"

DESCRIBE(SectorMapZoomer) {
    schema
        .Fields(FIELD(sectorMap), REQUIRED(ZoomInButton), REQUIRED(ZoomOutButton), FIELD(ChangeZoomRate),
                FIELD(MinZoom), FIELD(MaxZoom), FIELD(WheelZoomFactor))
        .Actions(ACTION(SetZoomLevel), ACTION(ChangeZoom), ACTION(SetMinZoom), ACTION(SetMaxZoom), ACTION(MouseScroll));
}

void SectorMapZoomer::SetZoomLevel(float zoom) {
    zoom = Clamp(zoom, MinZoom, MaxZoom);
    if (zoom == sectorMap->WorldToScreenConversion) return;
    const Vector3 view = sectorMap->GetViewWorldPosition();
    sectorMap->WorldToScreenConversion = zoom;
    sectorMap->SetViewWorldPosition(view);
}

void SectorMapZoomer::ChangeZoom(float change) { SetZoomLevel(sectorMap->WorldToScreenConversion + change); }

void SectorMapZoomer::MouseScroll(float notches) {
    SetZoomLevel(sectorMap->WorldToScreenConversion * std::pow(WheelZoomFactor, notches));
}

void SectorMapZoomer::Tick() {
    if (sectorMap) UpdateZoomLevel();
}

void SectorMapZoomer::OnEnabled() { pinch = std::make_unique<MapPinch>(); }

void SectorMapZoomer::OnDisabled() { pinch.reset(); }

void SectorMapZoomer::UpdateZoomLevel() {
    const float step = ChangeZoomRate * Time::RealDelta();
    if (ZoomInButton->IsPressed()) ChangeZoom(step);
    if (ZoomOutButton->IsPressed()) ChangeZoom(-step);
    if (!pinch) return;
    WidgetRect& content = *sectorMap->MapAreaTransform;
    const bool wasPinching = pinch->IsPinching();
    if (const std::optional<float> zoom = pinch->GetWantedScale(WidgetRect::Of(*content.GetObject().GetParent()),
                                                                content, sectorMap->WorldToScreenConversion)) {
        SetZoomLevel(*zoom);
        pinch->PlaceContent(content, sectorMap->WorldToScreenConversion);
    }
    // The scroll view also follows the first finger, and would fling on when the fingers lift.
    if (sectorMap->MapScrollRect && (wasPinching || pinch->IsPinching())) sectorMap->MapScrollRect->StopMovement();
}
