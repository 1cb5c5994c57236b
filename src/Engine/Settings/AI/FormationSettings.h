/*
 * Holds the spacing, the scale limits and the styles for fleet formations, plus a weighted list of
 * styles for NPC fleets. The preference record is declared first because the settings class keeps
 * such records by value in a vector.
 */
#pragma once

#include "Platform/Scene/Component.h"

// The name is enough for the Ref members below. Code that reaches into a style needs its full
// definition.
class FleetFormationStyle;

// How much NPC fleets favour one formation style.
struct NpcFleetFormationStylePreference {
    RECORD(NpcFleetFormationStylePreference);

    // Entries that leave this at 1 weigh the same as each other.
    float Weight = 1;
    Ref<FleetFormationStyle> fleetFormationStyle;
};

// Fleet formations.
class FormationSettings : public Component {
    COMPONENT(FormationSettings, Component)

public:
    float AIFormationMinUnitDist = 120;
    // With the defaults, a radius of 48 gives 48 * 2.5 = 120, which equals AIFormationMinUnitDist.
    // Changing either value moves the radius at which the two agree.
    float AIFormationUnitRadiusMultiplier = 2.5f;
    std::vector<Ref<FleetFormationStyle>> FormationStyles;
    // Kept apart from FormationStyles: nothing in this class makes the default a member of that
    // list.
    Ref<FleetFormationStyle> DefaultFormationStyle;
    float MaxFormationScale = 2;
    // Keep this at or below MaxFormationScale, or no scale satisfies both limits.
    float MinFormationScale = 0.25f;
    // The vector does not stop two entries from naming the same style.
    std::vector<NpcFleetFormationStylePreference> NpcFleetFormationStylePreferences;
};
