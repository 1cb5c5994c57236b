#pragma once

#include <cstdint>

#include "Platform/Scene/Component.h"
#include "Utils/FlatPairMap.h"

class Unit;

// When each unit last attacked each other unit, in game time.
class UnitRecentAttacksLogsByInflictor {
public:
    void LogAttack(const Unit& inflictor, const Unit& receiver);
    std::optional<float> GetLastTimeOfAttack(const Unit& inflictor, const Unit& receiver) const;
    bool IsUnitAttackingUnit(const Unit& inflictor, const Unit& receiver, float maxTime) const;
    void Clear() { recentAttacks.Clear(); }

private:
    // By the pair of the receiver's and the inflictor's ids. Every hit adds to it and every look at a target asks it,
    // and a large universe fights in many places at once.
    FlatPairMap<float> recentAttacks;
};
