/*
 * Moves what a save keeps about factions between the game's records and the archive, mostly
 * through code that serves both reading and writing. Factions handles the faction records
 * themselves; the other sections are side tables or flat lists that name factions by id, so the
 * factions have to be loaded before them. The AI section likewise has to come before the
 * exclusions and the mercenaries, which store into an AI that must already exist. The order of
 * fields in the archive calls is the file layout, so changing it calls for a version check.
 */
#include <cmath>

#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

namespace {

// Whole seconds. A negative time keeps the bits of its signed value.
uint32_t ToStoredSeconds(double time) {
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(time)) return 0;
    // The clamp keeps the conversion to int64_t defined, infinities included, and the signed step
    // lets a negative value wrap, where a direct conversion from double to unsigned would be
    // undefined. For example 12.9 gives 12, -5.7 becomes -5 and is stored as 4294967291, and 5e9
    // is held at 4294967295.
    return static_cast<uint32_t>(static_cast<int64_t>(std::clamp<double>(time, INT32_MIN, UINT32_MAX)));
}

// Works on a list of pairs because the keys inside a map are const and cannot be read into.
// Writing {A: 3, B: 0} stores one entry, A with 3. The filter runs ahead of the list, so a count
// of zero or less that comes from a file is kept.
void TransferUnitCounts(SaveArchive& archive, std::map<ModelUnitClass, int>& counts) {
    std::vector<std::pair<ModelUnitClass, int>> entries(counts.begin(), counts.end());
    std::erase_if(entries, [](const auto& entry) { return entry.second <= 0; });
    archive.List(entries, [&](auto& entry) {
        archive(entry.first, entry.second);
        // Insert changes nothing when the class is already in the map, so a repeated class fails
        // the load and no count is silently lost.
        if (archive.IsReading() && !counts.insert(entry).second)
            throw BinaryFormatError(fmt::format("Unit class {0} is counted twice", ValueOf(entry.first)));
    });
}

template <class Record>
void TransferIntelList(SaveArchive& archive, std::vector<Record*>& known, int factionId,
                       void (*reportUnknown)(int, const std::string&)) {
    archive.List(known, [&](Record*& record) {
        const int id = archive.Reference(record);
        if (archive.IsReading() && !record) reportUnknown(id, fmt::format("loading intel for faction {0}", factionId));
    });
    // The null entries go only after the whole list is through, since erasing inside the callback
    // would shift elements that the list is still walking.
    if (archive.IsReading()) std::erase(known, nullptr);
}

// Reads one opinion as FactionOpinions writes it. All four values are taken before anything is
// checked, so a rejected opinion still leaves the archive at the start of the next one.
void ReadOpinion(SaveArchive& archive) {
    const int ownerId = archive.Value(0);
    ModelFaction* owner = archive.Find<ModelFaction>(ownerId);
    ModelFactionOpinionDataItem item;
    const int otherId = archive.Reference(item.OtherFaction);
    archive(item.Opinion);
    item.CreatedTime = archive.Value(uint32_t{});

    // If both factions are unknown, only the owner is reported.
    if (!owner || !item.OtherFaction)
        Logging::UnknownFactionMessage(owner ? otherId : ownerId, "loading faction opinions");
    else if (owner == item.OtherFaction)
        Logging::Warning(
            fmt::format("Faction opinion for faction {0} is referencing itself. Item will not be loaded.", ownerId));
    else
        owner->Opinions.Items.push_back(item);
}

}  // namespace

static void Transfer(SaveArchive& archive, ModelFactionCustomSettings& settings) {
    archive(settings.BuildShips, settings.RepairShips, settings.UpgradeShips, settings.RepairMinHullDamage,
            settings.RepairMinCreditsBeforeRepair, settings.PreferenceToPlaceBounty, settings.LargeShipPreference);
    // A file without this version has no room for the field, and the setting keeps the value it
    // already had. The field belongs between LargeShipPreference and DailyIncome and cannot move
    // to the end.
    if (archive.Has(FormatVersions::CloakPreference)) archive(settings.CloakShipPreference);
    archive(settings.DailyIncome, settings.HostileWithAll, settings.MinFleetUnitCount, settings.MaxFleetUnitCount,
            settings.OffensiveStance, settings.AllowOtherFactionToUseDocks, settings.PreferenceToBuildTurrets,
            settings.PreferenceToBuildStations, settings.PreferenceToHaveAmmo, settings.IgnoreStationCreditsReserve,
            settings.MaxJumpDistanceFromHomeSector, settings.MaxStationBuildDistanceFromHomeSector,
            settings.PilotGender, settings.FixedShipCount, settings.SectorControlLikelihood);
}

static void Transfer(SaveArchive& archive, ModelFactionStats& stats) {
    archive(stats.TotalShipsClaimed);
    TransferUnitCounts(archive, stats.UnitsDestroyedByClassId);
    TransferUnitCounts(archive, stats.UnitLostByClassId);
    archive(stats.ScratchcardsScratched, stats.HighestScratchcardWin);
}

static void Transfer(SaveArchive& archive, ModelFaction& faction) {
    archive(faction.Id, faction.GeneratedNameId, faction.GeneratedSuffixId, faction.CustomName, faction.CustomShortName,
            faction.HomeSector, faction.HomeSectorPosition, faction.Credits, faction.Description, faction.IsCivilian,
            faction.factionType, faction.Aggression, faction.Virtue, faction.Greed, faction.Cooperation,
            faction.TradeEfficiency, faction.DynamicRelations, faction.ShowJobBoards, faction.CreateJobs,
            faction.RequisitionPointMultiplier, faction.DestroyWhenNoUnits, faction.MinNpcCombatEfficiency,
            faction.MaxNpcCombatEfficiency, faction.AdditionalRpProvision, faction.TradeIllegalGoods, faction.SpawnTime,
            faction.HighestEverNetWorth, faction.RankingSystemId, faction.PreferredFormationId, faction.CustomSettings,
            faction.Stats);
    // Only files that have Teleporting but not ScenarioTexts lose the entries whose sector is
    // null. In older and newer files a null sector stays in the list.
    const bool dropsUnknownSectors =
        archive.Has(FormatVersions::Teleporting) && !archive.Has(FormatVersions::ScenarioTexts);
    archive.FilteredList(faction.AutopilotExcludedSectors,
                         [&](const ModelSector* sector) { return sector || !dropsUnknownSectors; });
}

void Sections::Factions(SaveArchive& archive, SavedGame& game) { archive.Entries(game.Factions); }

void Sections::Avatars(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Factions, [](const ModelFaction& faction) { return !faction.AvatarProfileIds.empty(); },
        [&](ModelFaction& faction) { archive.List<uint8_t>(faction.AvatarProfileIds); });
}

void Sections::FactionRelations(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelFaction& faction) {
        // This reference survives the reset below, because assigning to Relations replaces the
        // contents of Items and not the member itself.
        auto& items = faction.Relations.Items;
        // Set acts when reading; a reset while writing would wipe the relations about to be saved.
        archive.Set(faction.Relations, ModelFactionRelationData());
        archive.List(items, [&](ModelFactionRelationDataItem& item) {
            const int otherId = archive.Reference(item.OtherFaction);
            archive(item.PermanentPeace, item.RestrictHostilityTimeout, item.neutrality, item.HostilityEndTime);
            // An unresolved faction is dealt with after all fields of the item have been read, so
            // the next item starts in the right place. The pop_back removes this very item, the
            // last one at that moment, so nothing may touch it afterwards.
            if (archive.IsWriting() || item.OtherFaction) return;
            Logging::UnknownFactionMessage(otherId,
                                           fmt::format("loading faction relation data for faction {0}", faction.Id));
            items.pop_back();
        });
    };
    archive.SideTable(
        game.Factions, [](const ModelFaction& faction) { return !faction.Relations.Items.empty(); }, transfer,
        [](int id) { Logging::UnknownFactionMessage(id, "loading faction relations"); });
}

static void Transfer(SaveArchive& archive, ModelFactionRecentDamageItem& item) {
    archive(item.OtherFaction, item.RecentDamageReceived);
}

void Sections::FactionDamage(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Factions, [](const ModelFaction& faction) { return !faction.RecentDamageItems.empty(); },
        [&](ModelFaction& faction) {
            archive.FilteredList(faction.RecentDamageItems,
                                 [](const auto& item) { return item.OtherFaction != nullptr; });
        });
}

// One flat list over all factions.
void Sections::FactionOpinions(SaveArchive& archive, SavedGame& game) {
    if (archive.IsReading()) {
        // Takes the count that List puts ahead of the entries when writing. A count of zero or
        // less reads nothing.
        for (int count = archive.Value(0); count > 0; --count) ReadOpinion(archive);
        return;
    }
    // The pointers lead into the factions' own lists, which must not grow or shrink until the
    // write below is done. A faction's opinion of itself is left out here, and ReadOpinion refuses
    // one too.
    std::vector<std::pair<int, ModelFactionOpinionDataItem*>> opinions;
    for (ModelFaction& faction : game.Factions)
        for (ModelFactionOpinionDataItem& item : faction.Opinions.Items)
            if (item.OtherFaction != &faction) opinions.emplace_back(faction.Id, &item);
    archive.List(opinions, [&](auto& opinion) {
        auto& [ownerId, item] = opinion;
        archive(ownerId, item->OtherFaction, item->Opinion);
        // ReadOpinion expects a uint32_t here; a value of another width would shift every opinion
        // after it.
        archive.Value(ToStoredSeconds(item->CreatedTime));
    });
}

void Sections::FactionIntel(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelFaction& faction) {
        archive.Set(faction.Intel, ModelFactionIntel());
        TransferIntelList(archive, faction.Intel.Sectors, faction.Id, Logging::UnknownSectorMessage);
        TransferIntelList(archive, faction.Intel.Units, faction.Id, Logging::UnknownUnitMessage);
        TransferIntelList(archive, faction.Intel.EnteredWormholes, faction.Id, Logging::UnknownUnitMessage);
    };
    // The predicate accepts every faction, so one with no intel still gets an entry, made of three
    // empty lists.
    archive.SideTable(
        game.Factions, [](const ModelFaction&) { return true; }, transfer,
        [](int id) { Logging::UnknownFactionMessage(id, "loading intel"); });
}

void Sections::FactionLeaders(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelFaction& faction) {
        // A local copy takes the reference, so an id that cannot be resolved leaves the faction's
        // present leader alone.
        ModelPerson* leader = faction.Leader;
        const int leaderId = archive.Reference(leader);
        // When the faction itself cannot be found, the handler given to SideTable reports it, and
        // a second message about its leader is held back.
        if (leader)
            archive.Set(faction.Leader, leader);
        else if (archive.Find<ModelFaction>(faction.Id))
            Logging::UnknownPersonMessage(leaderId, "loading faction leaders");
    };
    archive.SideTable(
        game.Factions, [](const ModelFaction& faction) { return faction.Leader != nullptr; }, transfer,
        [](int id) { Logging::UnknownFactionMessage(id, "loading faction leaders"); });
}

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelFactionAI>& ai) {
    // Has to come first: when reading, it creates the AI from the stored code, and the lines below
    // dereference it. The caller stores a presence flag beforehand, so a null AI is not written
    // through here.
    archive.Kind(ai, &ModelFactionAI::GetAIType, CreateFactionAIFromType::Create);
    archive(ai->NextUnitSpawnTime, ai->NumFleetsSpawned, ai->NumUnitsSpawned, ai->SpawnOnlyAtOwnedDocks,
            ai->LastBuiltUnitTime, ai->LastOrderedPatrolTime, ai->SpawnMode);
    KnownReferences(archive, ai->SpawnSectors);
    // The trader's extra fields close the record, and nothing takes their place for other types.
    if (auto* trader = dynamic_cast<ModelFactionAITrader*>(ai.get()))
        archive(trader->TradeOnlySpecificCargoTypes, trader->TradeSpecificCargoTypes);
}

static void Transfer(SaveArchive& archive, ModelFactionBountyBoardItem& bounty) {
    archive(bounty.TargetPerson, bounty.Reward, bounty.LastKnownTargetUnit, bounty.LastKnownTargetSector,
            bounty.LastKnownTargetPosition);
    archive.UnlessNegative(bounty.TimeOfLastSighting);
    archive(bounty.SourceFaction);
}

void Sections::FactionAIsAndBountyBoards(SaveArchive& archive, SavedGame& game) {
    // Shared by both lambdas: transfer notes whether the latest entry held neither an AI nor a
    // bounty board, and the handler for an unknown faction passes that on to RefuseUnknownOwner.
    bool wasEmpty = true;
    const auto transfer = [&](ModelFaction& faction) {
        // When reading, the stored flag and not the present state of the faction decides whether
        // an AI follows.
        if (archive.Value(faction.FactionAI != nullptr)) archive(faction.FactionAI);
        archive(faction.BountyBoard);
        wasEmpty = !faction.FactionAI && !faction.BountyBoard;
    };
    archive.SideTable(
        game.Factions, [](const ModelFaction&) { return true; }, transfer,
        [&](int id) { RefuseUnknownOwner(archive, "faction", id, wasEmpty); });
}

void Sections::FactionAIExcludes(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Factions,
        [](const ModelFaction& faction) { return faction.FactionAI && !faction.FactionAI->ExcludedUnits.empty(); },
        [&](ModelFaction& faction) {
            // Receives the exclusions of a faction that has no AI, so that they are still read and
            // the next entry starts where it should.
            std::vector<ModelUnit*> dropped;
            KnownReferences(archive, faction.FactionAI ? faction.FactionAI->ExcludedUnits : dropped);
        });
}

void Sections::Mercenaries(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelFaction& faction) {
        // When writing, both dereferences rely on the predicate below, which lets through only
        // factions that have an AI and hire info.
        auto hire =
            archive.IsWriting() ? *faction.FactionAI->FactionMercenaryHireInfo : ModelFactionMercenaryHireInfo();
        const int hirerId = archive.Reference(hire.HiringFaction);
        archive(hire.HireTimeExpiry);
        // The entry has been read in full by now, so leaving here drops the hire without
        // disturbing the entries that follow.
        if (archive.IsWriting() || !archive.Find<ModelFaction>(faction.Id)) return;

        if (!hire.HiringFaction)
            Logging::UnknownFactionMessage(hirerId, fmt::format("loading mercenary info for faction {0}", faction.Id));
        else if (!faction.FactionAI)
            Logging::Warning(fmt::format("Expecting mercenary faction {0} to have FactionAI", faction.Id));
        else
            faction.FactionAI->FactionMercenaryHireInfo = hire;
    };
    archive.SideTable(
        game.Factions,
        [](const ModelFaction& faction) { return faction.FactionAI && faction.FactionAI->FactionMercenaryHireInfo; },
        transfer, [](int id) { Logging::UnknownFactionMessage(id, "loading mercenary info"); });
}

static void Transfer(SaveArchive& archive, ModelFactionTransaction& entry) {
    archive(entry.TransactionType, entry.Value, entry.CurrentBalance, entry.LocationUnit, entry.OtherFaction,
            entry.RelatedCargoClass, entry.RelatedUnitClass, entry.GameWorldTime, entry.TaxType);
    // Stands last in the record. Without OrderBudgets nothing is stored here, and the count keeps
    // its initial value.
    if (archive.Has(FormatVersions::OrderBudgets)) archive.UnlessNegative(entry.RelatedCount);
}

void Sections::FactionTransactions(SaveArchive& archive, SavedGame& game) {
    bool wasEmpty = true;
    const auto transfer = [&](ModelFaction& faction) {
        archive(faction.Transactions);
        wasEmpty = faction.Transactions.empty();
    };
    archive.SideTable(
        game.Factions, [](const ModelFaction& faction) { return !faction.Transactions.empty(); }, transfer,
        [&](int id) { RefuseUnknownOwner(archive, "faction", id, wasEmpty); });
}
