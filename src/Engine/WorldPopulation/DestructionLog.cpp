/*
 * Appends one record per call and stores faction names as text beside the references, so the names
 * do not depend on the faction objects later; a missing attacker leaves its name blank, and
 * without an engine the time is 0.
 */
#include "Engine/WorldPopulation/DestructionLog.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"

void DestructionLog::Log(const Unit& unit, Ref<Faction> attackerFaction) {
    DestructionLogItem item;
    item.UnitId = unit.GetUniqueId();
    item.unitClass = unit.GetUnitClass();
    item.sector = unit.GetSector();
    item.faction = unit.GetFaction();
    if (item.faction) item.FactionName = item.faction->GetObject().GetName();
    item.AttackerFaction = attackerFaction;
    if (attackerFaction) item.AttackerFactionName = attackerFaction->GetObject().GetName();
    item.Timestamp = EngineKVO::Instance() ? EngineKVO::Instance()->ScenarioElapsedTime : 0;
    logItems.push_back(std::move(item));
}
