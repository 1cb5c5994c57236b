/*
 * Changes the map's scale within limits while keeping the view's centre in place. The zoom level
 * is stored in the sector map, and held buttons, single changes and jumps to a limit all go
 * through SetZoomLevel.
 */
#include "UI/Screens/SectorMap/SectorMapZoomer.h"

#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/SectorMap/SectorMap.h"

DESCRIBE(SectorMapZoomer) {
    schema
        .Fields(FIELD(sectorMap), REQUIRED(ZoomInButton), REQUIRED(ZoomOutButton), FIELD(ChangeZoomRate),
                FIELD(MinZoom), FIELD(MaxZoom))
        .Actions(ACTION(SetZoomLevel), ACTION(ChangeZoom), ACTION(SetMinZoom), ACTION(SetMaxZoom));
}

void SectorMapZoomer::SetZoomLevel(float zoom) {
    zoom = Clamp(zoom, MinZoom, MaxZoom);
    if (zoom == sectorMap->WorldToScreenConversion) return;
    // Read before the scale changes and put back after it, since otherwise the view would shift
    // with the zoom.
    const Vector3 view = sectorMap->GetViewWorldPosition();
    sectorMap->WorldToScreenConversion = zoom;
    sectorMap->SetViewWorldPosition(view);
}

void SectorMapZoomer::ChangeZoom(float change) { SetZoomLevel(sectorMap->WorldToScreenConversion + change); }

void SectorMapZoomer::Tick() {
    if (sectorMap) UpdateZoomLevel();
}

void SectorMapZoomer::UpdateZoomLevel() {
    // At a rate of 16 a frame of 0.02 seconds changes the zoom by 0.32. With both buttons held the
    // steps cancel out, except where a limit cuts one off.
    const float step = ChangeZoomRate * Time::RealDelta();
    if (ZoomInButton->IsPressed()) ChangeZoom(step);
    if (ZoomOutButton->IsPressed()) ChangeZoom(-step);
}
