/*
 * Draws the line between two sectors on the universe map by turning and stretching two images from
 * the first sector's position. The owner sets the map, sector and neighbour, then calls
 * SetPositionAndRotation before Refresh, as a refresh moves the line only for an unstable gate.
 * Refresh picks colour, sprite and overlay, then sizes both images to the current zoom.
 */
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(UniverseMapConnectionItem) { schema.Fields(REQUIRED(image), REQUIRED(WaypointImage)); }

// Without a local faction, or when the map ignores intel, there are no stubs. Unstable connections
// are never stubs either.
bool UniverseMapConnectionItem::IsStub() const {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    return !UniverseMap->IgnoreIntel && Neighbour.IsStableConnection() && player &&
           !player->Intel->HasWormholeBeenEntered(GetConnectingGate());
}

bool UniverseMapConnectionItem::IsGateConnectionOnPlayerWaypointPath(const Wormhole& gate) {
    PlayerWaypointController& waypoints = *EngineKVO::Instance()->WaypointController;
    const auto usesGate = [&](const Ref<PlayerWaypointPath>& path) {
        return UniverseMapScreen::IsGateConnectionOnPlayerWaypointPath(*path, gate);
    };
    return usesGate(waypoints.GetCustomPath()) || std::ranges::any_of(waypoints.GetMissionPaths(), usesGate);
}

Vector3 UniverseMapConnectionItem::GetSpan() const {
    return UniverseMap->GetSectorLocalPosition(*Neighbour.sector) - UniverseMap->GetSectorLocalPosition(*sector);
}

void UniverseMapConnectionItem::SetPositionAndRotation() {
    const Vector3 span = GetSpan();
    // The angle runs from the map's x axis, so a neighbour straight above gives 90 degrees plus
    // the fudge. Only the images turn, not the object that holds them.
    const float angle = std::atan2(span.y, span.x) * RadToDeg + UniverseMap->ConnectionRotationZFudge;
    GetObject().SetLocalPosition(UniverseMap->GetSectorLocalPosition(*sector));
    image->GetWidgetRect().SetAngle(angle);
    WaypointImage->GetWidgetRect().SetAngle(angle);
}

void UniverseMapConnectionItem::Refresh() {
    if (!GetConnectingGate()) return;
    const bool isOnPath = IsGateConnectionOnPlayerWaypointPath(*GetConnectingGate());
    SetShown(WaypointImage, isOnPath);
    // Custom and mission paths share this one colour.
    if (isOnPath) WaypointImage->SetColour(GameSettings::Current().colorSettings->WaypointCustomColor);

    if (Neighbour.IsStableConnection()) {
        image->SetColour(UniverseMap->GetConnectionColor(*sector));
        image->SetSprite(IsStub() ? UniverseMap->ConnectionStubSprite : UniverseMap->ConnectionSprite);
    } else if (!FollowUnstableGate()) {
        // With no far end to be found, the line keeps its last place and size.
        return;
    }
    Resize();
}

// An unstable gate can lead elsewhere than when the item was set up, so the neighbour is looked up
// again by gate. It must be replaced before repositioning, which reads it through GetSpan.
bool UniverseMapConnectionItem::FollowUnstableGate() {
    const std::optional<SectorNeighbour> farEnd = sector->GetNeighbour(GetConnectingGate());
    if (!farEnd) return false;
    Neighbour = *farEnd;
    SetPositionAndRotation();
    return true;
}

void UniverseMapConnectionItem::Resize() {
    constexpr float DefaultThickness = 30;
    const UniverseMapScreen& map = *UniverseMap;
    // Thickness follows the item scale but never drops below 1: a scale of 0.5 gives 15, while
    // 0.02 would give 0.6 and is raised to 1.
    const float thickness = std::max(DefaultThickness * map.GetItemScale(), 1.f);
    const float fullLength = Length(GetSpan()) * map.DiscoveredSectorConnectionLengthMultiplier;
    // A stub ignores the distance and follows the zoom alone, so at twice the default scale factor
    // it is twice SceneConnectionStubLength.
    const float length = IsStub() ? map.SceneConnectionStubLength * map.ScaleFactor / map.GetDefaultScaleFactor()
                                  : fullLength * map.StableConnectionLengthMultiplierFudge;
    image->GetWidgetRect().SetSize({Round(length), thickness});
    // The overlay spans the full length even over a stub, so a path stays visible through a gate
    // the player hasn't entered.
    WaypointImage->GetWidgetRect().SetSize({Round(fullLength), thickness});
}
