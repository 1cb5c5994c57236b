#pragma once

#include "Engine/Sectors/SectorNeighbour.h"
#include "Platform/Scene/Component.h"

class Image;
class UniverseMapScreen;

// The line from a sector toward the far side of one of its wormholes: only a short start until the player has been
// through, and overlaid while a waypoint path uses it. Both images have their pivot at the line's start.
class UniverseMapConnectionItem : public Component {
    COMPONENT(UniverseMapConnectionItem, Component)

public:
    Ref<Image> image, WaypointImage;
    Ref<UniverseMapScreen> UniverseMap;
    Ref<Sector> sector;
    SectorNeighbour Neighbour;

    Ref<Wormhole> GetConnectingGate() const { return Neighbour.ConnectingGate; }
    bool IsStub() const;
    static bool IsGateConnectionOnPlayerWaypointPath(const Wormhole& gate);

    void SetPositionAndRotation();
    void Refresh();

private:
    Vector3 GetSpan() const;  // to the neighbour, on the map
    bool FollowUnstableGate();
    void Resize();
};
