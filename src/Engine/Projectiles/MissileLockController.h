#pragma once

#include <limits>
#include <map>

#include "Platform/Scene/Component.h"

class Missile;
class Unit;

// The register of which homing missiles are aimed at which unit, for lock warnings, evasion and decoys.
class MissileLockController {
public:
    struct NearestLock {
        Ref<Missile> missile;  // none when nothing is locked on
        float Distance = std::numeric_limits<float>::max();
    };

    Event<MissileLockController&, Unit&> EntityGotMissileLock;  // the unit's first lock
    Event<MissileLockController&, Unit&> EntityLostMissleLock;  // its last lock

    void AddMissileLock(Missile& missile, Unit& target);
    void RemoveMissileLock(Missile& missile, Unit& unit);
    void RemoveMissileLocks(const Unit& unit);  // raises no event

    bool HasMissileLock(const Unit& unit) const;
    const std::vector<Ref<Missile>>& GetMissileLocks(const Unit& unit) const;
    NearestLock GetNearestMissileLock(const Unit& unit) const;
    NearestLock GetNearestNonDisruptedMissileLock(const Unit& unit) const;

private:
    NearestLock FindNearest(const Unit& unit, bool includeDisrupted) const;

    std::map<int, std::vector<Ref<Missile>>> missileLocks;  // by unit id
};
