#pragma once

#include <unordered_map>

#include "Platform/Scene/Component.h"

class Faction;
class Sector;
class Unit;
class UnitClass;

// What is remembered of a destroyed unit: what and where it was, who destroyed it and when.
struct DestroyedUnitInfo {
    int UnitId = -1;
    Ref<UnitClass> unitClass;
    Ref<Sector> sector;
    Vector3 SectorPosition;
    Ref<Unit> Attacker;
    Ref<Faction> AttackerFaction;
    double TimeOfDestruction = 0;  // scenario time
};

// Remembers for a while where ships and stations were destroyed, and by whom.
class DestroyedUnitInfoController {
public:
    static constexpr double MaxAgeSeconds = 1800;

    void RegisterDestroyedUnit(Unit& unit, Ref<Unit> attacker, Ref<Faction> attackerFaction);
    std::optional<DestroyedUnitInfo> TryGetByUnitId(int unitId) const;
    const std::vector<DestroyedUnitInfo>& GetDestroyedInSector(const Sector& sector) const;
    void Trim();

private:
    std::unordered_map<int, DestroyedUnitInfo> byUnitId;
    std::unordered_map<int, std::vector<DestroyedUnitInfo>> bySectorId;
};
