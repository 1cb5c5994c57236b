#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Sector;
class Unit;
class UnitClass;

// A developer's record of destroyed units: what, where, whose, by whom and when. No game rule reads it.
struct DestructionLogItem {
    int UnitId = -1;
    Ref<UnitClass> unitClass;
    Ref<Sector> sector;
    Ref<Faction> faction;
    std::string FactionName;
    Ref<Faction> AttackerFaction;
    std::string AttackerFactionName;
    double Timestamp = 0;  // scenario time
};

class DestructionLog {
public:
    void Log(const Unit& unit, Ref<Faction> attackerFaction);
    const std::vector<DestructionLogItem>& GetLogItems() const { return logItems; }

private:
    std::vector<DestructionLogItem> logItems;
};
