/*
 * Colours the path icons when a unit is set, then decides on every update which icons to show for
 * it. With no valid unit an update changes nothing, so the icons stay as they were.
 */
#include "UI/Controls/Units/UnitPathIconsDisplay.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Graphic.h"
#include "UI/Controls/Showing.h"

DESCRIBE(UnitPathIconsDisplay) { schema.Fields(FIELD(MissionPathIcon), FIELD(CustomPathIcon), FIELD(BountyIcon)); }

void UnitPathIconsDisplay::SetUnit(Ref<Unit> value) {
    unit = value;
    if (!unit || !unit->GetEngine()) return;
    if (MissionPathIcon) MissionPathIcon->SetColour(unit->GetEngine()->MissionPathColor);
    if (CustomPathIcon) CustomPathIcon->SetColour(unit->GetEngine()->CustomPathColor);
}

// Starts with everything hidden, so icons from an earlier use do not linger until an update has a
// valid unit.
void UnitPathIconsDisplay::OnEnabled() {
    SetShown(MissionPathIcon, false);
    SetShown(CustomPathIcon, false);
    SetShown(BountyIcon, false);
}

void UnitPathIconsDisplay::OnUpdate() {
    if (!unit || !unit->IsValid()) return;
    // A waypoint never gets a path icon, but its bounty test still runs.
    const bool isMarker = unit->GetUnitType() == UnitType::Waypoint;
    SetShown(MissionPathIcon, !isMarker && UnitExtensions::IsPlayerMissionPathTargetOrFirstWaypoint(*unit));
    SetShown(CustomPathIcon, !isMarker && UnitExtensions::IsPlayerCustomPathTargetOrFirstWaypointOrPathMarker(*unit));
    SetShown(BountyIcon, UnitExtensions::UnitPilotHasBounty(*unit));
}
