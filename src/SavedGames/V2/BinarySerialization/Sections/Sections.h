#pragma once

#include "SavedGames/V2/BinarySerialization/SaveArchive.h"

// The body of each section of a save file, grouped by the source that holds it. Each both reads and writes.
namespace Sections {

using Body = void(SaveArchive& archive, SavedGame& game);

// WorldSections.cpp
Body Sectors, PatrolPaths, Player, Hud, Scenario, Moons, SeedOptions, SectorAppearance, EngineData;

// FactionSections.cpp
Body Factions, Avatars, FactionRelations, FactionDamage, FactionOpinions, FactionIntel, FactionLeaders,
    FactionAIsAndBountyBoards, FactionAIExcludes, Mercenaries, FactionTransactions;

// UnitSections.cpp
Body Units, UnitRadius, UnitsNamed, UnitDamageCounter, ActiveUnits, UnitHealth, Passengers, Wormholes, UnitMass,
    UnitInvulnerable, UnitNoDestruction, DitchedUnits, UnitTractorerInfo, CustomUnitClassNames;

// ComponentSections.cpp
Body UnitComponents, UnitsConstructing, ModdedComponents, CapacitorCharge, CloakState, UnitsPoweredDown, EngineThrottle,
    Cargo, ShieldHealth, ComponentHealth, Hangars, AutoTurrets, ComponentAutoFire, UnitCapture, UnitCargoCapacity,
    UnitScanRange;

// FleetSections.cpp
Body Fleets, FleetsNamed, FleetSpawners, PlayerFleetSettings, PlayerUnitFleetSettings, PlayerDefaultFleetSettings;

// OrderSections.cpp
Body FleetOrders, FleetOrderAvailableCredits;

// PersonSections.cpp
Body People, NpcPilots, PersonCustomTitles;

// MissionSections.cpp
Body Jobs, Missions, TriggerGroups;

// Today's format refuses any entry whose owner is not in the file; older ones let an empty entry pass.
inline void RefuseUnknownOwner(const SaveArchive& archive, std::string_view kind, int id, bool isEmptyEntry = false) {
    if (!isEmptyEntry || archive.Has(FormatVersions::ScenarioTexts))
        throw BinaryFormatError(fmt::format("There is data for {0} {1}, which is not in the file", kind, id));
}

}  // namespace Sections
