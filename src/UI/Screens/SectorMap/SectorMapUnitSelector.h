#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Widgets/EventSystem.h"

class SectorMap;
class Unit;

// Turns a tap on the button that covers the map area into a selection: the nearest icon that is shown and may be
// selected, within reach of the finger, else the position under it.
class SectorMapUnitSelector : public Component, public PressHandler {
    COMPONENT(SectorMapUnitSelector, Component)

public:
    Ref<SectorMap> sectorMap;
    float MaxSelectDistance = 100;  // screen pixels

    void OnClick();

    // A tap is judged against the icons where they stood as its finger came down, which is what the player aimed at:
    // at a near zoom a ship's icon slides a long way under a finger that rests on it.
    void OnPointerDown(const PointerEvent& event) override;
    // Where the pointer that taps lets go: with a second finger on the map, the mouse position is the first one's.
    void OnPointerUp(const PointerEvent& event) override { releasedAt = event.Position; }

protected:
    void OnCreated() override;

private:
    Ref<Unit> FindNearestUnit(Vector2 screenPoint) const;

    std::optional<Vector2> releasedAt;                        // pixels from the bottom-left corner
    std::vector<std::pair<Ref<Unit>, Vector2>> iconsAtPress;  // the same
};

// Makes a tap on a unit's icon set the HUD's target.
class SectorMapSelectableUnit : public Component {
    COMPONENT(SectorMapSelectableUnit, Component)

public:
    void OnClick();

protected:
    void OnCreated() override;
};
