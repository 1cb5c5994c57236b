/*
 * Gathers running totals of cargo, destroyed units, NPC credits and retired factions in maps keyed
 * by id, type or cause. Init must run before cargo is counted, because the cargo totals accept
 * only the classes that it entered; the other maps grow as keys turn up. Credits go into an
 * overall map and into one split by faction type, and both must be raised together to agree.
 */
#include "Engine/Diagnostics/EngineStats.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

namespace {

// Looks the key up without operator[], which would insert an entry and could not be used from
// const methods.
template <class Key>
int CountOrZero(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

DESCRIBE(EngineStats) {}

// Running it again sets the classes anew but keeps the totals.
void EngineStats::Init() {
    for (const Ref<CargoClass>& cargo : EngineKVO::Instance()->GetCargoClasses())
        cargoStats[cargo->UniqueId].CargoType = cargo;
}

// The member pointers pick which pair of totals to raise, so one body serves all the kinds of
// cargo flow. For a class of volume 0.5 and base price 20, a quantity of 10 adds 5 and 200.
void EngineStats::AddCargo(double StatsCargo::*volume, std::int64_t StatsCargo::*value, const CargoClass& cargo,
                           int quantity) {
    // Throws std::out_of_range for a class that Init did not enter, before either total changes.
    for (StatsCargo* stats : {&cargoStats.at(cargo.UniqueId), &allCargoStats}) {
        stats->*volume += cargo.Volume * static_cast<float>(quantity);
        stats->*value += std::int64_t{quantity} * cargo.BasePrice;
    }
}

void EngineStats::AddDestroyedUnit(const Unit& unit) {
    ++destroyedUnitCountsByClass[unit.GetUnitClass()->UniqueID];
    ++destroyedUnitCountsByType[unit.GetUnitType()];
}

int EngineStats::GetDestroyedUnitCountByClass(const UnitClass& unitClass) const {
    return CountOrZero(destroyedUnitCountsByClass, unitClass.UniqueID);
}

int EngineStats::GetDestroyedUnitCountByType(UnitType type) const {
    return CountOrZero(destroyedUnitCountsByType, type);
}

void EngineStats::AddNpcCredits(const Faction& faction, FactionTransactionType type, int64_t value) {
    npcCreditsByTransaction[type] += value;
    npcCreditsByFactionType[faction.factionType][std::string(EnumName(type))] += value;
}

void EngineStats::AddNpcCreditsOutsideTransactions(FactionType factionType, const char* cause, int64_t value) {
    // Keeps causes that moved nothing out of the maps.
    if (value == 0) return;
    npcCreditsOutsideTransactions[cause] += value;
    npcCreditsByFactionType[factionType][cause] += value;
}

void EngineStats::AddRetiredFaction(const Faction& faction) {
    RetiredFactionInfo info{faction.GetLongNameElseShort(), faction.factionType,
                            EngineKVO::Instance()->ScenarioElapsedTime};
    // Without statistics, both ship counts stay at -1, which tells "unknown" from zero.
    if (faction.Stats) {
        info.NumShipsBuilt = faction.Stats->GetNumShipsBuilt();
        info.NumShipsLost = faction.Stats->GetNumShipsLost();
    }
    retiredFactionInfos.push_back(info);
}

int EngineStats::GetRetiredFactionCount(FactionType exactType) const {
    return static_cast<int>(std::ranges::count(retiredFactionInfos, exactType, &RetiredFactionInfo::factionType));
}
