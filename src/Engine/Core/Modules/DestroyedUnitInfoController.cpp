/*
 * Remembers destroyed stations and ships in two indexes, by unit id and by sector id, so that
 * either lookup avoids a scan of all records. Registering writes a copy to both, and Trim drops
 * old records from both by the same test.
 */
#include "Engine/Core/Modules/DestroyedUnitInfoController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

void DestroyedUnitInfoController::RegisterDestroyedUnit(Unit& unit, Ref<Unit> attacker, Ref<Faction> attackerFaction) {
    if (!unit.GetSector() || !UnitExtensions::IsStationOrShip(unit)) return;
    const DestroyedUnitInfo info{unit.GetUniqueId(),
                                 unit.GetUnitClass(),
                                 unit.GetSector(),
                                 unit.GetSectorPosition(),
                                 attacker,
                                 attackerFaction,
                                 EngineKVO::Instance()->ScenarioElapsedTime};
    // Only the first report of a unit id counts: try_emplace refuses a duplicate and the sector
    // list is then left alone, which keeps the indexes in step.
    if (byUnitId.try_emplace(info.UnitId, info).second) bySectorId[info.sector->UniqueId].push_back(info);
}

std::optional<DestroyedUnitInfo> DestroyedUnitInfoController::TryGetByUnitId(int unitId) const {
    const auto found = byUnitId.find(unitId);
    return found == byUnitId.end() ? std::nullopt : std::optional(found->second);
}

// The reference points into the live index, so copy the list before registering or trimming; an
// unknown sector gets a shared empty one.
const std::vector<DestroyedUnitInfo>& DestroyedUnitInfoController::GetDestroyedInSector(const Sector& sector) const {
    static const std::vector<DestroyedUnitInfo> none;
    const auto found = bySectorId.find(sector.UniqueId);
    return found == bySectorId.end() ? none : found->second;
}

void DestroyedUnitInfoController::Trim() {
    const double now = EngineKVO::Instance()->ScenarioElapsedTime;
    // The comparison is strict: a record aged exactly MaxAgeSeconds stays.
    const auto isStale = [&](const DestroyedUnitInfo& info) { return now - info.TimeOfDestruction > MaxAgeSeconds; };
    std::erase_if(byUnitId, [&](const auto& entry) { return isStale(entry.second); });
    for (auto& [sectorId, infos] : bySectorId) std::erase_if(infos, isStale);
}
