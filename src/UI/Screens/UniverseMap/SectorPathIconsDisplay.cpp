/*
 * Shows or hides a sector's two path icons and tints them with the engine's path colours.
 */
#include "UI/Screens/UniverseMap/SectorPathIconsDisplay.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Platform/Widgets/Graphic.h"
#include "UI/Controls/Showing.h"

DESCRIBE(SectorPathIconsDisplay) { schema.Fields(REQUIRED(MissionPathIcon), REQUIRED(CustomPathIcon)); }

void SectorPathIconsDisplay::Refresh() {
    const Ref<EngineKVO> engine = sector ? sector->GetEngine() : nullptr;
    SetShown(MissionPathIcon, engine && SectorExtensions::ContainsPlayerMissionWaypointTarget(*sector));
    SetShown(CustomPathIcon, engine && SectorExtensions::ContainsPlayerCustomWaypointTarget(*sector));
    // Without a sector or its engine both icons have just been hidden, and there is no engine to
    // read the colours from.
    if (!engine) return;
    MissionPathIcon->SetColour(engine->MissionPathColor);
    CustomPathIcon->SetColour(engine->CustomPathColor);
}
