#pragma once

#include "Platform/Scene/Component.h"

class PlayerWaypointPath;
class SpriteRenderer;
class UnitClass;

// Something that the compass points at in this frame: a unit, or the next waypoint of a path.
struct UnitCompassPoint {
    Vector3 WorldPosition;  // in the plane that ships fly in
    Colour Color;
    Vector3 Scale;
    Ref<UnitClass> unitClass = {};
    Ref<PlayerWaypointPath> RelatedPath = {};
    bool IsMissionWaypoint = false;
    bool IsCustomWaypoint = false;
    bool IsSpeaking = false;
    bool IsSelectedTarget = false;
};

// One marker of the compass.
class UnitCompassItem : public Component {
    COMPONENT(UnitCompassItem, Component)

public:
    Ref<SpriteRenderer> SpeechImage;
    Ref<SpriteRenderer> UnitTypeImage;
    Ref<SpriteRenderer> WaypointTypeImage;
    Ref<SpriteRenderer> SelectedImage;
    Ref<SpriteRenderer> MissileLockImage;

    void Show(const UnitCompassPoint& point);
    void Deactivate();

protected:
    void OnUpdate() override;
};
