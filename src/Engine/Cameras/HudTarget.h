#pragma once

#include <optional>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Unit;

// What the flight camera looks at: a unit, or a place in the world, perhaps only for a while.
struct HudTarget {
    Ref<Unit> unit;
    Vector3 TargetWorldPosition;
    bool IsUnit = false;
    std::optional<float> ExpiryTime;  // game time

    static HudTarget CreateFromUnit(Ref<Unit> target) { return {target, {}, true, {}}; }
    static HudTarget Position(Vector3 position, std::optional<float> expiryTime) {
        return {{}, position, false, expiryTime};
    }

    Vector3 GetWorldPosition() const;
    Vector3 GetSectorPosition() const;
};
