/*
 * Runs the last stage of starting a world, for new and loaded games alike: it tidies rotations,
 * derives sector, faction and trade data, lets the world do its own OnInit, and then reports that
 * the world is ready. OnWorldInitSuccessful fixes the order, and most of the other methods are its
 * steps, working through the engine's lists of sectors, factions and traders. A loaded game also
 * reseeds the trade heatmap and scans with its units, while a new one makes the player's first
 * scan and applies default names.
 */
#include "Engine/Scenario/WorldBase.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/CargoTraderPriceValidator.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Factions/Intel/FactionIntelScanner.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/TraderHeatmapSeeder.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Strings.h"

namespace {

bool IsTurning(const Unit& ship) {
    // A ship without an active unit counts as not turning.
    const Ref<ActiveUnit> activeUnit = ship.GetActiveUnit();
    return activeUnit && activeUnit->GetActiveUnitShip() && activeUnit->GetActiveUnitShip()->GetCurrentTurn() != 0;
}

// At time 100 with 12 seconds, the result lies between 100 and 112.
float RandomTimeWithin(float seconds) { return Time::Now() + Random::Value() * seconds; }

}  // namespace

void WorldBase::OnWorldInitSuccessful(bool isLoadedGame) {
    for (const Ref<Sector>& sector : engine->GetSectors()) GasCloudHelper::FindGasCloudForUnitsInSector(*sector);
    RemoveInvalidRotations();
    ApplyScenarioOptions();
    engine->AllFactionsDiscoverOwnUnits();
    engine->RefreshSectorContentType();
    engine->RecalculateAllNetWorths();
    StartPlayerAsPilotIfPossible();
    RefreshElapsedGameWorldDays();
    CalculateSectorSecurityLevels();
    engine->RefreshSectorDistancesFromUniverseCenter();
    // InitNewGameObjects did this for authored sectors; this call covers every kind of start,
    // loaded games included.
    CalculateSectorControl();
    // Cargo types are cached before the factions set up their trade networks and look for valid
    // traders further down.
    for (const Ref<CargoTrader>& trader : engine->Traders) trader->CacheCargoTypesIfNeeded();
    if (isLoadedGame) TraderHeatmapSeeder::SeedHeatmap();
    CreateAndInitFactions();

    // The world's own step runs once the factions have their AI, and before listeners of
    // Initialised hear of it.
    OnInit();
    RaiseInitialised();
    if (!isLoadedGame) DiscoverStationsAndFactionsInRange();
    CacheAllFactionValidTraders();
    if (const Ref<Sector> sector = engine->GetActiveSector()) sector->UpdateAllUnitsVisibility();
    // The difficulty at the start becomes the lowest so far, and OnCombatDifficultyChanged can
    // then only lower it.
    minCombatDifficultyIndex = GameController::Instance()->GetCombatDifficultyLevelIndex();
    if (!isLoadedGame) ApplyDefaultPlayerNames();  // a world's own start may have applied them before its autosave
    AutoAssignShipNames();
    engine->NotifyWorldLoadedAndReady();

    // From here on LoadData is gone, so a step that reads it has to come earlier.
    LoadData.reset();
    hasInitialised = true;
    SpreadPeriodicWork();
    for (const Ref<Faction>& faction : engine->GetFactions()) faction->RecordStartingStats();
    // SpreadPeriodicWork has just put the next scans off to random times, so a loaded game scans
    // once now, without announcing new units.
    if (isLoadedGame) PerformImmediateScanFromAllUnits(false);
    Log::Info("Initialising World: Finished");
}

void WorldBase::RaiseInitialised() {
    try {
        // A listener that throws a standard exception is logged and the start goes on; any other
        // kind of exception would pass through.
        Initialised(*this);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void WorldBase::RemoveInvalidRotations() {
    engine->EnumerateUnitsOfType(UnitType::Ship, [](Unit& ship) {
        // A ship in the middle of a turn keeps its Z rotation, the bank of the turn, and loses
        // only X. Other ships, and all stations, lose both.
        if (IsTurning(ship))
            UnitExtensions::ClearXRotation(ship);
        else
            UnitExtensions::ClearZAndXRotation(ship);
    });
    engine->EnumerateUnitsOfType(UnitType::Station, UnitExtensions::ClearZAndXRotation);
}

void WorldBase::StartPlayerAsPilotIfPossible() {
    const Ref<Unit> unit = engine->GetPlayerUnit();
    if (!StartAsPilotIfPossible || !unit || engine->GetLocalPerson()->IsPilot()) return;
    // The player takes the controls only of a pilottable unit that no NPC is flying.
    if (unit->GetUnitClass()->IsPilottable && !OrdersHelper::IsPilottedByNpc(*unit))
        engine->GetLocalPerson()->SetIsPilot(true);
}

void WorldBase::RefreshElapsedGameWorldDays() {
    elapsedGameDays = engine->GetDateTimeUtils().GetGameWorldElapsedDays();
}

void WorldBase::CalculateSectorSecurityLevels() {
    for (const Ref<Sector>& sector : engine->GetSectors()) sector->RefreshSecurityLevel();
}

void WorldBase::CalculateSectorControl() {
    for (const Ref<Sector>& sector : engine->GetSectors()) CalculateSectorControl(*sector);
}

void WorldBase::CalculateSectorControl(Sector& sector) {
    sector.ChangeControllingFaction(GetSectorControllingFaction(sector), false);
}

Ref<Faction> WorldBase::GetSectorControllingFaction(const Sector& sector) {
    // The first owned station with the SectorControl purpose decides, so with two rivals the order
    // in the sector's list matters. Without such a station the result is null and the sector has
    // no controlling faction.
    for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
        if (station->GetFaction() && station->GetUnitClass()->stationPurpose == StationPurpose::SectorControl)
            return station->GetFaction();
    }
    return {};
}

void WorldBase::CreateAndInitFactions() {
    // Loops over a copy, so that a faction added or removed by these steps can't invalidate the
    // iteration.
    for (const Ref<Faction>& faction : std::vector(engine->GetFactions())) {
        // The leader is set before the AI is created and started, so the AI never starts on a
        // player faction that still lacks one.
        if (faction->IsPlayerFaction() && !faction->GetLeaderPerson())
            faction->SetLeaderPerson(engine->GetLocalPerson());
        faction->CreateOrInitFactionAIIfNeeded();
        NameFactionIfNeeded(*faction);
        if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) ai->OnWorldInit();
        faction->CreateTradeNetworkIfRequired();
    }
    if (const Ref<Faction> playerFaction = engine->GetLocalFaction()) playerFaction->CreateStatsIfNull();
}

void WorldBase::NameFactionIfNeeded(Faction& faction) {
    // The player's faction is left out because ApplyDefaultPlayerFactionName deals with it.
    if (!faction.IsPlayerFaction() && faction.Name.empty())
        FactionSpawner::AssignFactionName(faction, faction.factionType);
}

void WorldBase::DiscoverStationsAndFactionsInRange() {
    const Ref<Unit> unit = engine->GetPlayerUnit();
    const Ref<Faction> faction = engine->GetLocalFaction();
    // Without a flight view, or a player unit in a sector, there is nothing to scan from.
    if (!Port<IFlightView>::Get() || !unit || !unit->GetSector() || !faction) return;
    // The ring radius is added so that a large ship still sees its full range beyond its own
    // shield: a ScanRange of 5000 and a radius of 300 give 5300.
    const float range = unit->GetComponents()->ScanRange + unit->GetUnitClass()->GetShieldRingRadius();
    faction->Intel->PerformScan(*unit->GetSector(), unit->GetSectorPosition(), range, unit);
    // Findings are processed at once, so that they count when the valid traders are cached right
    // after.
    faction->IntelProcessor->ProcessAll();
}

void WorldBase::CacheAllFactionValidTraders() {
    for (const Ref<Faction>& faction : engine->GetFactions()) faction->RecacheValidTraderTargets();
}

void WorldBase::ValidateTraderPrices() {
    for (const Ref<CargoTrader>& trader : engine->Traders) CargoTraderPriceValidator::Validate(*trader);
}

void WorldBase::ApplyDefaultPlayerNames() {
    const Ref<Person> person = engine->GetLocalPerson();
    // A title that is already set is kept. That also lets World::OnNewGame and
    // OnWorldInitSuccessful both call this: the second call changes nothing more.
    if (GivePlayerDefaultTitleOnNewGame && person && Strings::IsBlank(person->CustomTitle))
        person->CustomTitle = GameController::Instance()->DefaultPilotTitle;
    if (GivePlayerDefaultFactionNameOnNewGame) ApplyDefaultPlayerFactionName();
}

void WorldBase::ApplyDefaultPlayerFactionName() {
    constexpr int BlankPlayerFactionId = 8000;
    const Ref<Faction> faction = engine->GetLocalFaction();
    if (!faction) return;
    // An authored faction keeps its name only in Scenario_Unchartered. Faction 8000, and any id
    // from FirstGeneratedId up, takes the default names in every scenario.
    const bool isAuthored = faction->UniqueId != BlankPlayerFactionId && faction->UniqueId < FirstGeneratedId;
    if (isAuthored && scenarioInfo && scenarioInfo->UniqueId == Scenario_Unchartered) return;
    faction->Name = GameController::Instance()->DefaultFactionName;
    faction->ShortName = GameController::Instance()->DefaultFactionShortName;
}

void WorldBase::AutoAssignShipNames() {
    engine->EnumerateUnitsOfType(UnitType::Ship, [](Unit& unit) {
        const Ref<UnitComponentHolder> ship = unit.GetComponents();
        // Makes the same test as EquipAuthoredUnit, but over all ships, so it also catches those
        // that never went through the authored setup.
        if (ship && Strings::IsBlank(ship->GetShipName()) && ship->RequiresShipName()) ship->AutoAssignShipName();
    });
}

// Left alone, every faction and fleet would do its searching on the same frame.
void WorldBase::SpreadPeriodicWork() {
    RandomizeTradeSearchStartTimes();
    RandomizeFactionIntelScanStartTimes();
    // Each faction's first AI update falls at a random point within one interval.
    const float interval = engine->GetPerformanceSettings().FactionAIUpdateInterval;
    for (const Ref<Faction>& faction : engine->GetFactions())
        faction->SetNextFactionAIUpdate(RandomTimeWithin(interval));
}

void WorldBase::RandomizeTradeSearchStartTimes() {
    constexpr float SpreadSeconds = 12;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            // Fleets without an autonomous trade order have no search to put off.
            if (const auto trade = fleet->GetActiveOrder().As<ActiveAutonomousTradeOrder>())
                trade->SetNextSearchTradeRoutes(RandomTimeWithin(SpreadSeconds));
        }
    }
}

void WorldBase::RandomizeFactionIntelScanStartTimes() {
    const IntelSettings& intel = *GameSettings::Current().intelSettings;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction->IntelScanner) continue;
        // Unlike the other timers here this one holds a last start, and it is set to now or later,
        // up to one interval ahead.
        faction->IntelScanner->LastScanStartTime =
            RandomTimeWithin(engine->GetPerformanceSettings().FactionIntelScanInterval);
        for (const Ref<Unit>& unit : faction->GetUnits()) {
            // Despite their names, these settings are used as lengths of time: a value of 5 puts
            // the next scan within 5 seconds from now.
            const float interval =
                unit->IsInActiveSector() ? intel.UnitScanWhenActiveFrequency : intel.UnitScanWhenInactiveFrequency;
            if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
                holder->SetNextScanTime(RandomTimeWithin(interval));
        }
    }
}

void WorldBase::PerformImmediateScanFromAllUnits(bool notifyNewUnits) {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        for (const Ref<Unit>& unit : faction->GetUnits()) {
            const Ref<UnitComponentHolder> holder = unit->GetComponents();
            // Units outside any sector, or without components, can't scan, and ShouldPerformScan
            // can hold back the rest.
            if (unit->GetSector() && holder && holder->ShouldPerformScan())
                holder->PerformImmediateScan(notifyNewUnits);
        }
    }
}
