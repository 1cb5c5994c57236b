/*
 * Writes what the factions know, think and do into their records: statistics, relations, opinions,
 * intel, AI state, bounties and recent transactions. The passes walk the engine's factions, look
 * up the record with GetModelFaction and skip a faction that has none. The records of factions,
 * units, sectors and people that they point to must therefore be made beforehand. Relations,
 * opinions and intel run over several threads, each faction filling its own record; the other
 * passes run on the calling thread. ExportFactionIntel also needs unitsById, which the unit pass
 * fills.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Types/FactionAITrader.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/ParallelFor.h"

using namespace SaveGameValues;

namespace {

// Peace, a restricted timeout or any stance but neutral makes an attitude worth a relation entry.
// Opinion plays no part here, since ExportFactionOpinions stores it separately.
bool FactionAttitudeRequiresSaving(const FactionAttitude& attitude) {
    return attitude.PermanentPeace || attitude.RestrictHostilityTimeout ||
           attitude.GetNeutrality() != Neutrality::Neutral;
}

// Turns counts keyed by class object into counts keyed by class id. Counts are added rather than
// assigned, so two classes that share an id are merged: 3 and 2 under id 7 give 5. Counts without
// a class are dropped.
std::map<ModelUnitClass, int> CountsById(const FactionStats::CountByClass& counts) {
    std::map<ModelUnitClass, int> byId;
    for (const auto& [unitClass, count] : counts)
        if (unitClass) byId[ModelUnitClass{unitClass->UniqueID}] += count;
    return byId;
}

}  // namespace

ModelFactionStats SaveGameModelExporter::ExportFactionStats(FactionStats& stats) {
    ModelFactionStats record;
    record.TotalShipsClaimed = stats.GetTotalShipsClaimed();
    record.UnitsDestroyedByClassId = CountsById(stats.GetUnitsDestroyedCountByClass());
    record.UnitLostByClassId = CountsById(stats.GetUnitsLostCountByClass());
    record.ScratchcardsScratched = stats.ScratchcardsScratched;
    record.HighestScratchcardWin = stats.HighestScratchcardWin;
    return record;
}

// Each faction's attitudes into its own record, over a few threads; nothing is changed on reading them.
void SaveGameModelExporter::ExportFactionRelations() {
    const std::vector<Ref<Faction>>& factions = engine->GetFactions();
    // GetModelFaction is called from several threads at once here and in the two passes below, so
    // it must not change anything, not even a cache.
    ParallelFor::Run(factions.size(), 16, [&](size_t index) {
        const Ref<Faction>& faction = factions[index];
        ModelFaction* record = GetModelFaction(faction);
        // This test also guards the faction itself: the loop below dereferences it, relying on a
        // null faction having no record.
        if (!record) return;
        for (const auto& attitude : faction->GetRelations()) {
            if (!attitude) continue;
            // Most of a universe's million attitudes are neither kept nor damaged: the other faction is looked at
            // only for those that are.
            const bool kept = FactionAttitudeRequiresSaving(*attitude);
            // Damage from a faction that is already hostile is not looked up and counts as 0, so
            // it gets no damage entry.
            const float recentDamage = attitude->GetNeutrality() != Neutrality::Hostile
                                           ? faction->GetRecentDamageFrom(attitude->TargetFaction)
                                           : 0.0f;
            // Written as a negated comparison so that a NaN damage counts as none, which a test
            // for <= 0 would let through.
            if (!kept && !(recentDamage > 0)) continue;
            ModelFaction* other = GetModelFaction(attitude->TargetFaction);
            // The two lists are filled independently. A neutral attitude with 40 recent damage
            // gives just a damage entry, a permanent peace with the same damage gives one in each
            // list, and a hostile one gives just a relation.
            if (kept)
                record->Relations.Items.push_back({other, attitude->PermanentPeace, attitude->RestrictHostilityTimeout,
                                                   attitude->GetNeutrality(), attitude->HostilityEndTime});
            if (recentDamage > 0) record->RecentDamageItems.push_back({other, recentDamage});
        }
    });
}

// Stores an opinion with the time it was created, for attitudes that have a nonzero opinion or
// recent damage.
void SaveGameModelExporter::ExportFactionOpinions() {
    const std::vector<Ref<Faction>>& factions = engine->GetFactions();
    ParallelFor::Run(factions.size(), 16, [&](size_t index) {
        const Ref<Faction>& faction = factions[index];
        ModelFaction* record = GetModelFaction(faction);
        if (!record) return;
        for (const auto& attitude : faction->GetRelations()) {
            // The other faction is looked at only for the few attitudes that are kept.
            if (!attitude) continue;
            // Unlike in ExportFactionRelations, damage counts here from hostile factions too. An
            // opinion of exactly 0 is therefore still written while there is recent damage, and is
            // left out once there is none.
            if (attitude->GetOpinion() == 0 && !(faction->GetRecentDamageFrom(attitude->TargetFaction) > 0)) continue;
            if (!attitude->TargetFaction) continue;
            record->Opinions.Items.push_back(
                {GetModelFaction(attitude->TargetFaction), attitude->GetOpinion(), attitude->CreatedTime});
        }
    });
}

// Each faction's intel on its own, over a few threads: the trim changes only that faction's records, and the
// engine's tables and the units it asks about are only read meanwhile.
void SaveGameModelExporter::ExportFactionIntel() {
    const std::vector<Ref<Faction>>& factions = engine->GetFactions();
    // A universe's factions know hundreds of thousands of units between them, and play adds to them. What the trim
    // and the records ask of a unit, the unit pass noted once in the exporter's own table, and the sector records
    // are found here once by the engine's ids: the engine is asked only of what no record stands for.
    const FactionIntel::KnownStanding known = [this](int unitId) -> const FactionIntel::UnitStanding* {
        // The pointer returned leads into the table itself, so unitsById must not change while the
        // threads below run. Null means that the unit pass noted nothing about this id.
        const ExportedUnit* found = unitsById.Find(unitId);
        return found ? &found->Standing : nullptr;
    };
    // Filled completely before the threads start and merely searched by them, which lets them
    // share it without a lock.
    FlatIntMap<ModelSector*> sectorOfEngineId;
    sectorOfEngineId.Reserve(savedGame.Sectors.size());
    for (const ModelSector& sector : savedGame.Sectors)
        sectorOfEngineId.TryEmplace(sector.Id, GetModelSector(engine->GetSectorById(sector.Id)));
    // An id found in the table is answered from it even if the entry is null; the engine is asked
    // just for ids that no sector record has.
    const auto recordOfSector = [&](int sectorId) {
        ModelSector* const* found = sectorOfEngineId.Find(sectorId);
        return found ? *found : GetModelSector(engine->GetSectorById(sectorId));
    };
    // Three cases: a unit noted as no longer existing gives none, even if it has a record; one
    // registered under its record gives that record at once; anything else is looked up through
    // the engine.
    const auto recordOfUnit = [&](int unitId) -> ModelUnit* {
        if (const ExportedUnit* found = unitsById.Find(unitId)) {
            if (!found->Standing.Exists) return nullptr;
            if (found->RegisteredAsRecord) return found->Record;
        }
        return GetModelUnit(engine->GetUnitByid(unitId));
    };

    ParallelFor::Run(factions.size(), 8, [&](size_t index) {
        const Ref<Faction>& faction = factions[index];
        ModelFaction* record = GetModelFaction(faction);
        if (!record || !faction->Intel) return;
        FactionIntel& intel = *faction->Intel;
        std::vector<int> unitIds;
        // The trim works on the faction's live intel, not on a copy, so saving also drops outdated
        // entries from the running game.
        intel.TrimInvalidDiscoveredUnits(known, &unitIds);
        // Puts the units in order of id, so that the saved list does not depend on the order in
        // which the trim hands them out.
        std::ranges::sort(unitIds);
        record->Intel.Units.reserve(unitIds.size());
        for (const int unitId : unitIds) {
            const ExportedUnit* found = unitsById.Find(unitId);
            // Leaves out the faction's own units and ids the unit pass did not note. If a faction
            // knows its own unit 5, a foreign unit 9 and an unnoted 12, just 9 is stored.
            if (found && found->RecordFaction != record) record->Intel.Units.push_back(found->Record);
        }
        for (const int sectorId : intel.DiscoveredSectorIds)
            if (ModelSector* sector = recordOfSector(sectorId)) record->Intel.Sectors.push_back(sector);
        // Wormholes are units here, so their ids resolve through the same lookup as any unit's.
        for (const int wormholeId : intel.EnteredWormholeIds)
            if (ModelUnit* wormhole = recordOfUnit(wormholeId)) record->Intel.EnteredWormholes.push_back(wormhole);
    });
}

// Builds the record for one AI: the type code picks the kind of record, the shared fields are
// copied, then a trader adds its own. The caller owns the result.
std::unique_ptr<ModelFactionAI> SaveGameModelExporter::ExportFactionAI(const FactionAIBase& ai) const {
    // The record is used at once without a null test, so Create has to return one for every AI
    // type that can reach this point.
    std::unique_ptr<ModelFactionAI> record = CreateFactionAIFromType::Create(ai.GetAIType());
    record->NextUnitSpawnTime = ai.NextUnitSpawnTime;
    record->NumFleetsSpawned = ai.NumGroupsSpawned;
    record->NumUnitsSpawned = ai.NumUnitsSpawned;
    record->SpawnOnlyAtOwnedDocks = ai.ShipBuildOnlyAtOwnedDocks;
    record->LastBuiltUnitTime = ai.LastBuiltUnitTime;
    record->LastOrderedPatrolTime = ai.LastOrderedPatrolTime;
    record->SpawnMode = ai.ShipBuildSectorMode;
    for (const Ref<Sector>& sector : ai.ShipBuildSectors)
        if (ModelSector* sectorRecord = GetModelSector(sector)) record->SpawnSectors.push_back(sectorRecord);
    // The excluded units come from the faction's settings rather than from the AI. They are kept
    // there as ids, so each goes from id to unit to record, and those without a record are
    // dropped.
    if (const Ref<Faction> faction = ai.GetFaction(); faction && faction->AISettings)
        for (const int unitId : faction->AISettings->ExcludedUnitIds)
            if (ModelUnit* unit = GetModelUnit(engine->GetUnitByid(unitId))) record->ExcludedUnits.push_back(unit);
    if (auto* trader = dynamic_cast<ModelFactionAITrader*>(record.get())) {
        // A cast to a reference, so an AI whose type code yields a trader record without being a
        // FactionAITrader throws std::bad_cast instead of being saved half filled.
        const auto& engineTrader = dynamic_cast<const FactionAITrader&>(ai);
        trader->TradeOnlySpecificCargoTypes = engineTrader.TradeOnlySpecificCargoTypes;
        // An empty cargo class is kept as -1, whereas sectors and units without a record are left
        // out above.
        for (const Ref<CargoClass>& cargoClass : engineTrader.TradeSpecificCargoTypes)
            trader->TradeSpecificCargoTypes.push_back(ModelCargoClass{cargoClass ? cargoClass->UniqueId : -1});
    }
    if (ai.mercenaryHireInfo)
        record->FactionMercenaryHireInfo = ModelFactionMercenaryHireInfo{
            GetModelFaction(ai.mercenaryHireInfo->HiringFaction), ai.mercenaryHireInfo->HireTimeExpiry};
    return record;
}

void SaveGameModelExporter::ExportFactionAIs() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        ModelFaction* record = GetModelFaction(faction);
        if (record && faction->GetFactionAI()) record->FactionAI = ExportFactionAI(*faction->GetFactionAI());
    }
}

void SaveGameModelExporter::ExportBountyBoards() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        ModelFaction* record = GetModelFaction(faction);
        const Ref<FactionBountyBoard> board = faction ? faction->GetBountyBoard() : Ref<FactionBountyBoard>();
        // A faction without bounties keeps BountyBoard unset. A board whose items all fail the
        // validity test below is still stored, as an empty one.
        if (!record || !board || !board->HasAnyBounty()) continue;
        ModelFactionBountyBoard saved;
        for (const auto& item : board->GetBountyItems()) {
            if (!item || !item->IsValid()) continue;
            ModelFactionBountyBoardItem entry;
            entry.TargetPerson = GetModelPerson(item->person);
            entry.Reward = item->Bounty;
            entry.LastKnownTargetUnit = GetModelUnit(item->LastKnownPilottedShip);
            entry.LastKnownTargetSector = GetModelSector(item->LastKnownSector);
            // The position is optional on both sides: an unknown one stays unset rather than
            // becoming the origin.
            if (item->LastKnownSectorPosition) entry.LastKnownTargetPosition = ToVec3(*item->LastKnownSectorPosition);
            // The file keeps no time before the game began: such a sighting is written as none, as it will be read.
            if (item->TimeOfLastSighting && *item->TimeOfLastSighting >= 0)
                entry.TimeOfLastSighting = item->TimeOfLastSighting;
            entry.SourceFaction = GetModelFaction(item->Source);
            saved.Items.push_back(entry);
        }
        record->BountyBoard = std::move(saved);
    }
}

void SaveGameModelExporter::ExportFactionTransactions() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        ModelFaction* record = GetModelFaction(faction);
        // Just the player's faction has its transactions saved; for the others the list stays
        // empty.
        if (!record || !faction->IsPlayerFaction()) continue;
        for (const FactionTransaction& transaction : faction->GetRecentTransactions()) {
            ModelFactionTransaction entry;
            entry.TransactionType = transaction.TransactionType;
            entry.TaxType = transaction.TaxType;
            entry.Value = transaction.Value;
            entry.CurrentBalance = transaction.CurrentBalance;
            entry.LocationUnit = GetModelUnit(transaction.Location);
            entry.OtherFaction = GetModelFaction(transaction.OtherFaction);
            // The cargo class and the unit class are stored by id, with -1 for a transaction that
            // concerns none.
            entry.RelatedCargoClass =
                ModelCargoClass{transaction.RelatedCargoClass ? transaction.RelatedCargoClass->UniqueId : -1};
            entry.RelatedUnitClass =
                ModelUnitClass{transaction.RelatedUnitClass ? transaction.RelatedUnitClass->UniqueID : -1};
            entry.GameWorldTime = transaction.GameWorldTime;
            entry.RelatedCount = transaction.RelatedCount;
            record->Transactions.push_back(entry);
        }
    }
}
