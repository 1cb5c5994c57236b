/*
 * Turns a UnitCompassPoint into one compass marker: Show switches each image on or off from the
 * point, and OnUpdate recolours the missile image for as long as Show has left it on.
 */
#include "UI/Screens/Hud/Compass/UnitCompassItem.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/MissileLockButtonsController.h"

DESCRIBE(UnitCompassItem) {
    schema.Fields(REQUIRED(SpeechImage), REQUIRED(UnitTypeImage), REQUIRED(WaypointTypeImage), REQUIRED(SelectedImage),
                  REQUIRED(MissileLockImage));
}

void UnitCompassItem::Show(const UnitCompassPoint& point) {
    const bool isWaypoint = point.IsCustomWaypoint || point.IsMissionWaypoint;
    WaypointTypeImage->SetEnabled(isWaypoint);
    // The path is used without a test, so a point flagged as a waypoint must carry its
    // RelatedPath.
    if (isWaypoint) WaypointTypeImage->Tint = point.RelatedPath->GetWaypointColor();

    UnitTypeImage->SetEnabled(static_cast<bool>(point.unitClass));
    if (point.unitClass) {
        UnitTypeImage->sprite = point.unitClass->GetThumbnailIconSprite();
        UnitTypeImage->Tint = point.Color;
    }
    SelectedImage->SetEnabled(point.IsSelectedTarget);
    MissileLockImage->SetEnabled(point.unitClass && point.unitClass->unitType == UnitType::Projectile);
    // A point that is both speaking and a waypoint gets no speech image.
    SpeechImage->SetEnabled(point.IsSpeaking && !isWaypoint);
}

// An empty point has no class and no flag set, so all five images go off, which also stops
// OnUpdate at its first test.
void UnitCompassItem::Deactivate() { Show({}); }

// A missile's marker pulses in step with the lock warnings.
void UnitCompassItem::OnUpdate() {
    if (!MissileLockImage->IsEnabled() || !EngineKVO::LoadedAndReady()) return;
    const Ref<HudScreen> hud = HudScreen::Instance();
    if (hud && hud->missileLockButtonsController)
        MissileLockImage->Tint = hud->missileLockButtonsController->GetPulseColor();
}
