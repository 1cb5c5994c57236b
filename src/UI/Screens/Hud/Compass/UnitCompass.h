#pragma once

#include "UI/Screens/Hud/Compass/UnitCompassItem.h"
#include "Utils/PriorityQueue.h"

class HudScreen;
class SectorObject;
class Sprite;
class Unit;

// A ring of markers around the player's ship, each pointing at a waypoint or at one of the units that matter most.
class UnitCompass : public Component {
    COMPONENT(UnitCompass, Component)

public:
    Ref<Unit> TargetUnit;     // the ship that it surrounds
    Ref<SceneObject> Canvas;  // the markers' parent
    Ref<UnitCompassItem> CompassItemPrefab;
    Ref<Sprite> DefaultArrowSprite;
    int MaxPoints = 8;  // waypoints count toward it, but always show

    // The ring
    Vector3 OffsetFromUnit;
    float ManualOffsetFromUnit = 5;
    float UnitShieldRingRadiusMultiplier = 1.5f;

    // The markers grow with the ship
    float DefaultUnitRadius = 7.3f;
    float CompassPointScalingMultiplier = 0.5f;
    Vector3 CompassPointScale{1, 1, 1};
    Vector3 CurrentTargetScaleMultiplier{2, 2, 2};  // of waypoints too

    const std::vector<UnitCompassPoint>& GetCompassPoints() const { return compassPoints; }
    bool CompassPointsBelowMax() const { return std::ssize(compassPoints) < MaxPoints; }

    // If so, with what priority.
    std::optional<float> ShouldShowCompassPointForUnit(const Unit& unit, float distance) const;
    static bool IsInScreen(const Unit& unit);
    static bool UnitIsSpeaking(const Unit& unit);
    float GetDistanceFromUnit(const UnitClass& unitClass) const;  // the ring's radius
    Ref<Sprite> GetPointSprite(Ref<UnitClass> unitClass) const;

protected:
    void OnLateUpdate() override;

private:
    void GatherPoints(const HudScreen& hud);
    Ref<SectorObject> AddPointForWaypoint(PlayerWaypointPath& path, bool isMissionPath);  // gives its object
    void AddScannedTargets(const HudScreen& hud, Ref<SectorObject> missionPathObject,
                           Ref<SectorObject> customPathObject);
    void AddLockedMissiles();
    void ShowCompassPointForUnit(const Unit& unit);
    void RefreshImages();
    void PlaceMarker(SceneObject& marker, const UnitCompassPoint& point) const;
    Vector3 GetPointScale(bool enlarged) const;

    std::vector<UnitCompassPoint> compassPoints;
    PriorityQueue<Ref<Unit>> compassPointQueue;
    std::vector<Ref<UnitCompassItem>> activeCompassItems;
};
