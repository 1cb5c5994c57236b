#pragma once

#include "Platform/Scene/Component.h"

class Sprite;

// One slot of a design. The object's local position is the offset, in units of ship spacing.
class FleetFormationDesignPosition : public Component {
    COMPONENT(FleetFormationDesignPosition, Component)

public:
    float ShipSizePreference = 0;  // the lowest goes to the cheapest ship
};

// The shape of a formation for one fleet size. Its children are the slots.
class FleetFormationDesign : public Component {
    COMPONENT(FleetFormationDesign, Component)
};

// A named formation. Its children are the designs for two ships, three ships and so on.
class FleetFormationStyle : public Component {
    COMPONENT(FleetFormationStyle, Component)

public:
    int UniqueId = 0;
    std::string Name = "Formation";
    std::vector<Ref<FleetFormationDesign>> Formations;
    Ref<Sprite> sprite;
    float ScaleFudge = 1;
};

// A style's slots as a table: Offsets[k] serves a fleet of k + 2 ships.
struct FleetFormation {
    Ref<FleetFormationStyle> FormationStyle;
    std::vector<std::vector<Vector3>> Offsets;

    static FleetFormation Compile(FleetFormationStyle& style);
};
