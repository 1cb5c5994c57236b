#pragma once

#include <cstdint>
#include <unordered_map>

#include "Platform/Scene/Component.h"

class Unit;

// When each unit last attacked each other unit, in game time.
class UnitRecentAttacksLogsByInflictor {
public:
    void LogAttack(const Unit& inflictor, const Unit& receiver);
    std::optional<float> GetLastTimeOfAttack(const Unit& inflictor, const Unit& receiver) const;
    bool IsUnitAttackingUnit(const Unit& inflictor, const Unit& receiver, float maxTime) const;
    void Clear() { recentAttacks.clear(); }

private:
    std::unordered_map<std::uint64_t, float> recentAttacks;
};
