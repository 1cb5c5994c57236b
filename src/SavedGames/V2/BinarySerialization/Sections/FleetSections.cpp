/*
 * Stores fleets, their settings and the fleet spawners, with the same functions for reading and
 * writing. A fleet's record leaves out its name and its player notices, which go into side tables
 * holding only the fleets that have them. Those tables fill in fleets that are already loaded, and
 * the notices also need the fleet's settings to be there. The combined settings that the player's
 * units use keep their notices inline instead.
 */
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

static void Transfer(SaveArchive& archive, ModelFleetSettings& settings) {
    archive(settings.PreferCloak);
    archive.As<uint8_t>(settings.PreferToDock);
    archive(settings.Aggression, settings.AllowAttack, settings.TargetInterceptionLowerDistance,
            settings.TargetInterceptionUpperDistance, settings.MaxJumpDistance, settings.AllowCombatInterception,
            settings.DestroyWhenNoPilots, settings.FormationTightness, settings.CargoCollectionPreference);
}

static void Transfer(SaveArchive& archive, ModelPlayerFleetSettings& notices) {
    archive(notices.NotifyWhenOrderComplete, notices.NotifyWhenScannedHostile, notices.NotifyWhenAbandonedUnitFound,
            notices.NotifyWhenAbandonedCargoFound);
}

static void Transfer(SaveArchive& archive, ModelFleet& fleet) {
    archive(fleet.IsActive, fleet.Id, fleet.Seed, fleet.Position, fleet.Rotation, fleet.Sector, fleet.Faction,
            fleet.FormationId);
    // A fleet with no home base stores just this flag. When reading, the stored flag decides, and
    // Present then supplies the target to fill.
    if (archive.Value(fleet.HomeBase.has_value())) {
        // Laid out like any sector target, but its fleet may come later in this list.
        ModelSectorTarget& home = archive.Present(fleet.HomeBase);
        archive(home.Position, home.Sector, home.TargetUnit);
        archive.ForwardReference(home.TargetFleet);
        archive(home.HadValidTarget);
    }
    archive(fleet.ExcludeFromFactionAI, fleet.Strategy, fleet.FleetSettings);
}

void Sections::Fleets(SaveArchive& archive, SavedGame& game) { archive.Entries(game.Fleets); }

void Sections::FleetsNamed(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Fleets, [](const ModelFleet& fleet) { return HasText(fleet.Name); },
        [&](ModelFleet& fleet) { archive(fleet.Name); });
}

void Sections::PlayerFleetSettings(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Fleets,
        [](const ModelFleet& fleet) { return fleet.FleetSettings && fleet.FleetSettings->PlayerFleetSettings; },
        [&](ModelFleet& fleet) {
            // Takes the notices of a fleet that has no settings to hold them. They must still be
            // read, or the next entry would start in the middle of this one.
            ModelPlayerFleetSettings dropped;
            archive(fleet.FleetSettings ? archive.Present(fleet.FleetSettings->PlayerFleetSettings) : dropped);
        });
}

static void Transfer(SaveArchive& archive, ModelPlayerFleetSettingsCombined& remembered) {
    archive(remembered.HomeBase, remembered.FormationId, remembered.FleetSettings);
    auto& notices = remembered.FleetSettings.PlayerFleetSettings;
    // No presence flag is stored: missing notices are written as a default-constructed set.
    // Settings saved without notices therefore come back with notices that hold the defaults.
    archive.Set(notices, archive.Value(notices.value_or(ModelPlayerFleetSettings())));
}

static void Transfer(SaveArchive& archive, ModelPlayerUnitFleetSettings& item) { archive(item.Unit, item.Settings); }

void Sections::PlayerUnitFleetSettings(SaveArchive& archive, SavedGame& game) {
    archive(game.PlayerUnitFleetSettingItems);
}

void Sections::PlayerDefaultFleetSettings(SaveArchive& archive, SavedGame& game) {
    archive(game.PlayerDefaultFleetSettings);
}

static void Transfer(SaveArchive& archive, ModelFleetSpawner& spawner) {
    // The fields form one run without a version check, so a new one needs a check of its own to
    // keep older files readable.
    archive(spawner.Name, spawner.Position, spawner.Rotation, spawner.InitialSpawnTimeRandomness,
            spawner.SpawnTimeRandomness, spawner.ShipDesignation, spawner.ShipName, spawner.NamePrefix,
            spawner.SpawnCounter, spawner.RespawnWhenNoObjectives, spawner.RespawnWhenNoPilots,
            spawner.AllowRespawnInActiveScene, spawner.FleetHomeBase, spawner.FleetHomeSector, spawner.OwnerFaction,
            spawner.Sector, spawner.SpawnDock, spawner.NextSpawnTime, spawner.MinTimeBeforeSpawn,
            spawner.MaxTimeBeforeSpawn, spawner.MinGroupUnitCount, spawner.MaxGroupUnitCount, spawner.SpawnedFleet,
            spawner.UnitClasses, spawner.PilotResourceNames, spawner.FleetResourceName, spawner.Orders);
}

void Sections::FleetSpawners(SaveArchive& archive, SavedGame& game) { archive.List(game.FleetSpawners); }
