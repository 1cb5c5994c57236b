/*
 * Turns a style's scene objects into a plain table of offsets, with one row per child in the order
 * of the children, so that order decides which fleet size a row serves.
 */
#include "Engine/Fleets/Formations/FleetFormation.h"

#include <algorithm>

#include "Platform/Rendering/Sprite.h"

DESCRIBE(FleetFormationDesignPosition) { schema.Fields(FIELD(ShipSizePreference)); }
DESCRIBE(FleetFormationDesign) {}
DESCRIBE(FleetFormationStyle) {
    schema.Fields(FIELD(UniqueId), FIELD(Name), FIELD(Formations), FIELD(sprite), FIELD(ScaleFudge));
}

FleetFormation FleetFormation::Compile(FleetFormationStyle& style) {
    FleetFormation formation{style, {}};
    for (const Ref<SceneObject>& design : style.GetObject().GetChildren()) {
        auto slots = design->GetComponentsInImmediateChildren<FleetFormationDesignPosition>(Inactive::Include);
        // Cheapest ship's slot first; equal preferences keep their scene order.
        std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->ShipSizePreference; });
        // Added even when the design has no slots, or later rows would shift to the wrong fleet
        // size.
        std::vector<Vector3>& offsets = formation.Offsets.emplace_back();
        for (const auto& slot : slots) offsets.push_back(slot->GetObject().GetLocalPosition());
    }
    return formation;
}
