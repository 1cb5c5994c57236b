#pragma once

#include "Platform/Scene/Ref.h"

class Unit;

// The unit that the player has picked out in flight. The interface keeps it and shows it; the engine reads it for the
// save, scripted conditions and the test tools, sets it from the save and from scripts, and drops it when the
// player's ship moves on.
class IPlayerTarget {
public:
    virtual ~IPlayerTarget() = default;

    virtual Ref<Unit> GetTarget() const = 0;
    virtual void SetTarget(Ref<Unit> target) = 0;  // none drops it
};
