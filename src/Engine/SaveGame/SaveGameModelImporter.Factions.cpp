/*
 * Restores what the save holds about factions: statistics, AI, attitudes, intel, mercenary
 * contracts, transactions and bounties. The import passes walk the saved faction records and turn
 * ids into live objects through the engine, so the factions, units, sectors and people they refer
 * to must be loaded beforehand. ImportFactionAIs creates the AI objects that the passes for
 * excluded units, mercenary data and freelancer names test for; run earlier, those would find no
 * AI and skip the faction. Relations, opinions and intel all work on the same attitude objects,
 * which whichever pass comes first creates.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Types/FactionAITrader.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

void SaveGameModelImporter170::MissingFactionMessage(int factionId) {
    Log::Error("SaveGameReader: Cannot find faction ID: {0}", factionId);
}

// Gives an empty Ref when there are no formation settings or no style has the id, so callers must
// allow for that. Null entries in the list are passed over, and the first match is returned.
Ref<FleetFormationStyle> SaveGameModelImporter170::FindFormationStyle(int id) {
    const Ref<FormationSettings> settings = GameSettings::Current().formationSettings;
    if (!settings) return {};
    for (const Ref<FleetFormationStyle>& style : settings->FormationStyles)
        if (style && style->UniqueId == id) return style;
    return {};
}

void SaveGameModelImporter170::ImportFactionStats(FactionStats& stats, const ModelFactionStats& record) const {
    stats.SetTotalShipsClaimed(record.TotalShipsClaimed);
    // Counts are added to what the target already holds, not assigned: 3 present and 4 saved give
    // 7. Importing the same record twice into one FactionStats would therefore double them, while
    // the plain fields around it are simply overwritten.
    const auto addCounts = [&](FactionStats::CountByClass& target, const std::map<ModelUnitClass, int>& counts) {
        for (const auto& [classId, count] : counts) {
            const Ref<UnitClass> unitClass = engine->GetUnitClassById(static_cast<int>(classId));
            // A class the engine does not know costs only its own count; the rest of the map is
            // still read.
            if (!unitClass) {
                Log::Warning("Unknown unit class found in faction stats: {0}", static_cast<int>(classId));
                continue;
            }
            // The test also keeps the map tidy, since operator[] would otherwise create an entry
            // for a class with a count of zero.
            if (count > 0) target[unitClass] += count;
        }
    };
    addCounts(stats.GetUnitsDestroyedCountByClass(), record.UnitsDestroyedByClassId);
    addCounts(stats.GetUnitsLostCountByClass(), record.UnitLostByClassId);
    stats.ScratchcardsScratched = record.ScratchcardsScratched;
    stats.HighestScratchcardWin = record.HighestScratchcardWin;
}

void SaveGameModelImporter170::ImportFactionAIs() {
    for (const ModelFaction& record : savedGame->Factions) {
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        // A faction that was saved without an AI gets none here, and later passes that need one
        // pass it by.
        if (!faction || !record.FactionAI) continue;
        const ModelFactionAI& saved = *record.FactionAI;
        // The saved type decides which AI class is created on the faction's object. An unknown
        // type is logged and leaves this faction without a new AI.
        const Ref<FactionAIBase> ai = FactionAIBase::CreateFactionAIType(faction->GetObject(), saved.GetAIType());
        if (!ai) {
            Log::Error("Unknown faction ai type loaded: {0}", saved.GetAIType());
            continue;
        }
        // Init runs before the fields are filled in, so any starting values it sets are replaced
        // by the saved ones and not the other way round.
        ai->Init();
        ai->NextUnitSpawnTime = Finite(saved.NextUnitSpawnTime);
        ai->NumGroupsSpawned = saved.NumFleetsSpawned;
        ai->NumUnitsSpawned = saved.NumUnitsSpawned;
        ai->ShipBuildOnlyAtOwnedDocks = saved.SpawnOnlyAtOwnedDocks;
        ai->LastBuiltUnitTime = Finite(saved.LastBuiltUnitTime);
        // The value the AI holds after Init is passed along as the alternative to the saved time.
        ai->LastOrderedPatrolTime = Finite(saved.LastOrderedPatrolTime, ai->LastOrderedPatrolTime);
        ai->ShipBuildSectorMode = saved.SpawnMode;
        // Sectors that can no longer be found are left out without a message; the others are
        // appended in saved order.
        for (const ModelSector* sector : saved.SpawnSectors)
            if (const Ref<Sector> found = engine->GetSectorById(IdOf(sector))) ai->ShipBuildSectors.push_back(found);
        if (ai->GetAIType() == FactionAIType::Trader) {
            // Casting to a reference means a mismatch throws std::bad_cast: a record whose type
            // says Trader has to really be a trader record.
            const auto& trader = dynamic_cast<const ModelFactionAITrader&>(saved);
            FactionAITrader& engineTrader = *ai.As<FactionAITrader>();
            engineTrader.TradeOnlySpecificCargoTypes = trader.TradeOnlySpecificCargoTypes;
            // Emptied first so that the list ends up with the saved cargo types alone, without any
            // the new AI began with.
            engineTrader.TradeSpecificCargoTypes.clear();
            for (const ModelCargoClass id : trader.TradeSpecificCargoTypes)
                if (const Ref<CargoClass> cargoClass = engine->GetCargoClassById(static_cast<int>(id)))
                    engineTrader.TradeSpecificCargoTypes.push_back(cargoClass);
        }
    }
}

void SaveGameModelImporter170::ImportFactionRelations() {
    for (const ModelFaction& record : savedGame->Factions) {
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        if (!faction) continue;
        for (const ModelFactionRelationDataItem& item : record.Relations.Items) {
            const Ref<Faction> other = engine->GetFactionByid(IdOf(item.OtherFaction));
            // The attitude comes back as it stood, not as a first meeting: the AI's greeting would change its stance
            // and opinion, and those of the other's attitude, from what was saved. A stance that the save leaves out
            // is Neutral.
            FactionAttitude* attitude =
                other && other != faction ? faction->GetOrCreateAttitude(other, false) : nullptr;
            // The pointer is null both for an unknown faction and for a faction listed as related
            // to itself, so this warning covers the two cases.
            if (!attitude) {
                Log::Warning("EngineIO: Cannot apply attitude to non-existant faction");
                continue;
            }
            attitude->PermanentPeace = item.PermanentPeace;
            attitude->RestrictHostilityTimeout = item.RestrictHostilityTimeout;
            faction->SetAttitudeNeutrality(*attitude, item.neutrality);
            // Written after SetAttitudeNeutrality, so the saved end time stands even if that call
            // changes the field.
            attitude->HostilityEndTime = Finite(item.HostilityEndTime);
        }
        for (const ModelFactionRecentDamageItem& item : record.RecentDamageItems) {
            const Ref<Faction> other = engine->GetFactionByid(IdOf(item.OtherFaction));
            // Damage from an unknown faction or from itself is dropped silently, unlike a relation
            // of that kind, which is logged.
            if (!other || other == faction) continue;
            FactionRecentDamage& damage = faction->GetOrCreateRecentDamageItem(*other);
            // The value is read back through the getter below, so the two fields agree even if the
            // setter adjusts the number it is given.
            damage.SetRecentDamageReceived(Finite(item.RecentDamageReceived));
            // What was already weighed before the save is not a fresh attack.
            damage.LastAttackOpinionChangeRecentAttacks = damage.GetRecentDamageReceived();
        }
    }
}

// Fills in opinion and creation time on the attitudes that ImportFactionRelations also uses. An
// attitude that does not exist yet is created without the greeting, so an opinion saved without a
// matching relation is still restored.
void SaveGameModelImporter170::ImportFactionOpinions() {
    for (const ModelFaction& record : savedGame->Factions) {
        // Checked before the lookup, so a missing faction is reported only if it had opinions to
        // restore.
        if (record.Opinions.Items.empty()) continue;
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        if (!faction) {
            MissingFactionMessage(record.Id);
            continue;
        }
        for (const ModelFactionOpinionDataItem& item : record.Opinions.Items) {
            const Ref<Faction> other = engine->GetFactionByid(IdOf(item.OtherFaction));
            FactionAttitude* attitude =
                other && other != faction ? faction->GetOrCreateAttitude(other, false) : nullptr;
            // Also skips an opinion that a faction is recorded as having of itself.
            if (!attitude) continue;
            attitude->SetOpinion(Finite(item.Opinion));
            attitude->CreatedTime = Finite(item.CreatedTime, -1);
        }
    }
}

void SaveGameModelImporter170::ImportFactionIntel() {
    for (const ModelFaction& record : savedGame->Factions) {
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        // Intel is added to the object the faction already carries; a faction without one is
        // skipped, as none is created here.
        if (!faction || !faction->Intel) continue;
        FactionIntel& intel = *faction->Intel;
        for (const ModelSector* sector : record.Intel.Sectors)
            if (const Ref<Sector> found = engine->GetSectorById(IdOf(sector))) intel.DiscoverSector(found);
        for (const ModelUnit* unit : record.Intel.Units) {
            const Ref<Unit> found = FindUnit(unit);
            if (!found) continue;
            // Knowing the unit, the faction knew its owner; an attitude to it that the save leaves out stood Neutral
            // at an opinion of 0, and comes back so, not as a first meeting.
            if (const Ref<Faction> owner = found->GetFaction(); owner && owner != faction)
                faction->GetOrCreateAttitude(owner, false);
            // Comes after the attitude to the owner is in place, so that discovering the unit does
            // not count as meeting its owner for the first time.
            intel.DiscoverUnit(found, false);
        }
        // Wormholes are remembered by unit id, not by reference. An entry is kept only if its unit
        // still exists and really has a wormhole component.
        for (const ModelUnit* wormhole : record.Intel.EnteredWormholes)
            if (const Ref<Unit> found = FindUnit(wormhole); found && found->GetWormholeComponent())
                intel.EnteredWormholeIds.insert(found->GetUniqueId());
    }
}

void SaveGameModelImporter170::ImportFactionAIExcludedUnits() {
    for (const ModelFaction& record : savedGame->Factions) {
        if (!record.FactionAI || record.FactionAI->ExcludedUnits.empty()) continue;
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        // Exclusions need a live AI, so this pass depends on ImportFactionAIs having run for the
        // faction.
        if (!faction || !faction->GetFactionAI()) continue;
        // The loop below dereferences AISettings for each unit it finds, so the settings must
        // exist by then.
        faction->CreateAISettingsIfNull();
        for (const ModelUnit* unit : record.FactionAI->ExcludedUnits)
            if (const Ref<Unit> found = FindUnit(unit))
                faction->AISettings->ExcludedUnitIds.insert(found->GetUniqueId());
    }
}

// A contract needs both sides to exist and the mercenary to have an AI. The checks form one chain,
// so at most one problem is logged per record: with both factions missing, only the mercenary is
// named.
void SaveGameModelImporter170::ImportFactionMercenaryData() {
    for (const ModelFaction& record : savedGame->Factions) {
        if (!record.FactionAI || !record.FactionAI->FactionMercenaryHireInfo) continue;
        const ModelFactionMercenaryHireInfo& hire = *record.FactionAI->FactionMercenaryHireInfo;
        const Ref<Faction> mercenary = engine->GetFactionByid(record.Id);
        const Ref<Faction> hiring = engine->GetFactionByid(IdOf(hire.HiringFaction));
        if (!mercenary) {
            MissingFactionMessage(record.Id);
        } else if (!hiring) {
            MissingFactionMessage(IdOf(hire.HiringFaction));
        } else if (!mercenary->GetFactionAI()) {
            Log::Error("Expecting mercenary faction to have FactionAI: {0}", *mercenary);
        } else {
            // Replaces the whole hire record, so nothing from an earlier contract survives.
            mercenary->GetFactionAI()->mercenaryHireInfo = MercenaryHireInfo{hiring, Finite(hire.HireTimeExpiry)};
        }
    }
}

// A freelancer is known by its one pilot, whatever name the save held.
void SaveGameModelImporter170::SetFreelancerFactionNames() {
    // Works on the live factions and not on the save, and needs the AI, its settings and the
    // leader to be in place. The tests run left to right, so PreferSingleShip is asked only once
    // AISettings is known to exist.
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction || !faction->GetFactionAI() || !faction->AISettings || !faction->AISettings->PreferSingleShip())
            continue;
        // A single-ship faction without a leader keeps the name it has.
        if (const Ref<Person> leader = faction->GetLeaderPerson()) {
            faction->Name = leader->Name;
            faction->ShortName = leader->ShortName;
        }
    }
}

void SaveGameModelImporter170::ImportFactionTransactions() {
    for (const ModelFaction& record : savedGame->Factions) {
        if (record.Transactions.empty()) continue;
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        if (!faction) continue;
        // Takes a copy of the present list, appends the saved entries and hands the result back in
        // one go. With 2 entries present and 5 saved, 7 are passed on, the present ones first;
        // running the pass twice would add the saved ones twice.
        std::vector<FactionTransaction> transactions = faction->GetRecentTransactions();
        for (const ModelFactionTransaction& saved : record.Transactions) {
            // The reference points into the vector and may dangle once the next emplace_back makes
            // it grow, so it must not be used beyond this round of the loop.
            FactionTransaction& transaction = transactions.emplace_back();
            transaction.TransactionType = saved.TransactionType;
            transaction.TaxType = saved.TaxType;
            transaction.Value = saved.Value;
            transaction.CurrentBalance = saved.CurrentBalance;
            // The lookups from here on are not checked: an entry whose unit, faction or class
            // cannot be found stays in the history with that field empty, so its value and balance
            // are not lost.
            transaction.Location = FindUnit(saved.LocationUnit);
            transaction.OtherFaction = engine->GetFactionByid(IdOf(saved.OtherFaction));
            transaction.RelatedCargoClass = engine->GetCargoClassById(static_cast<int>(saved.RelatedCargoClass));
            transaction.RelatedUnitClass = engine->GetUnitClassById(static_cast<int>(saved.RelatedUnitClass));
            transaction.GameWorldTime = Finite(saved.GameWorldTime);
            transaction.RelatedCount = saved.RelatedCount;
        }
        faction->SetRecentTransactions(std::move(transactions));
    }
}

void SaveGameModelImporter170::ImportFactionBountyBoards() {
    for (const ModelFaction& record : savedGame->Factions) {
        // Returning to the next record here means no board is created for a faction that was saved
        // without one.
        if (!record.BountyBoard) continue;
        const Ref<Faction> faction = engine->GetFactionByid(record.Id);
        if (!faction) continue;
        const Ref<FactionBountyBoard> board = faction->FindOrCreateBountyBoard();
        for (const ModelFactionBountyBoardItem& item : record.BountyBoard->Items) {
            const Ref<Person> person = engine->GetPersonById(IdOf(item.TargetPerson));
            const Ref<Faction> source = engine->GetFactionByid(IdOf(item.SourceFaction));
            // A bounty needs a positive reward and a living entry for its target; otherwise it is
            // logged and dropped. One whose source faction is missing is dropped just below
            // without a message.
            if (item.Reward <= 0 || !person) {
                Log::Warning("FactionBounty item for {0} is invalid. Bounty is zero of pilot null", *faction);
                continue;
            }
            if (!source) continue;
            std::optional<double> sighting;
            // A negative time counts as never sighted, so -1 leaves the optional empty, while 0 is
            // kept as a real time.
            if (item.TimeOfLastSighting && *item.TimeOfLastSighting >= 0) sighting = Finite(*item.TimeOfLastSighting);
            const auto bounty = BountyHelper::AddBounty(source, board, person, item.Reward, sighting, false);
            // AddBounty may give nothing back, in which case there is no item to fill in.
            if (!bounty) continue;
            // The last known details are set after AddBounty, so they replace whatever it may have
            // filled in about the target's whereabouts. A ship or sector that cannot be found is
            // stored as unknown.
            bounty->LastKnownPilottedShip = FindUnit(item.LastKnownTargetUnit);
            bounty->LastKnownSector = engine->GetSectorById(IdOf(item.LastKnownTargetSector));
            // Cleared first, so that a save without a position leaves it unset and does not keep
            // one from AddBounty.
            bounty->LastKnownSectorPosition.reset();
            if (item.LastKnownTargetPosition)
                bounty->LastKnownSectorPosition = Finite(ToVector3(*item.LastKnownTargetPosition));
        }
    }
}
