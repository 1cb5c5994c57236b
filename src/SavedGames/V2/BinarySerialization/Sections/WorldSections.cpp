/*
 * Saves and loads the sectors and what belongs to the game as a whole: patrol paths, moons, the
 * player, scenario settings and id counters. Each Transfer lists its fields once for both
 * directions, so their order is the file layout. Fields that later formats added sit behind
 * version checks at the exact place where they are stored. Sectors must be loaded before the
 * records that refer to them, and people before the player.
 */
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

// Not static, unlike its neighbours, so other sources can use it too; its signature is shared with
// them.
void Transfer(SaveArchive& archive, ModelSectorTarget& target) {
    archive(target.Position, target.Sector, target.TargetUnit, target.TargetFleet, target.HadValidTarget);
}

static void Transfer(SaveArchive& archive, ModelSector& sector) {
    archive(sector.Id, sector.Name, sector.MapPosition, sector.Description, sector.GateDistanceMultiplier,
            sector.RandomSeed, sector.BackgroundRotation, sector.AmbientLightColor, sector.DirectionLightColor,
            sector.DirectionLightRotation, sector.LastTimeChangedControl, sector.LightDirectionFudge);
}

void Sections::Sectors(SaveArchive& archive, SavedGame& game) { archive.Entries(game.Sectors); }

static void Transfer(SaveArchive& archive, ModelSectorPatrolPathNode& node) {
    archive(node.SectorPosition, node.Order);
}

static void Transfer(SaveArchive& archive, ModelSectorPatrolPath& path) {
    archive(path.Id, path.Sector, path.IsLoop, path.Nodes);
}

void Sections::PatrolPaths(SaveArchive& archive, SavedGame& game) { archive.Entries(game.PatrolPaths); }

static void Transfer(SaveArchive& archive, ModelSectorAppearance& look) {
    archive(look.nebulaBrightness, look.NebulaColors, look.NebulaComplexity, look.NebulaCount, look.NebulaTextureCount,
            look.NebulaStyles, look.starsCount, look.StarsIntensity);
}

void Sections::SectorAppearance(SaveArchive& archive, SavedGame& game) {
    // Only sectors with a custom look get a row; the others stay without one after loading.
    archive.SideTable(
        game.Sectors, [](const ModelSector& sector) { return sector.CustomAppearance.has_value(); },
        [&](ModelSector& sector) { archive(archive.Present(sector.CustomAppearance)); });
}

static void Transfer(SaveArchive& archive, ModelMoon& moon) {
    archive(moon.Unit, moon.OrbitUnit, moon.OffsetFromPlanet);
}

void Sections::Moons(SaveArchive& archive, SavedGame& game) {
    // A moon is kept only if both its own unit and the unit it orbits are there.
    archive.FilteredList(game.Moons, [](const ModelMoon& moon) { return moon.Unit && moon.OrbitUnit; });
}

static void Transfer(SaveArchive& archive, ModelPlayerMessage& message) {
    archive(message.Id, message.EngineTimeStamp, message.AllowDelete, message.Opened, message.SenderUnit,
            message.SenderUnitSector, message.SenderUnitSectorPosition, message.SubjectUnit, message.SubjectUnitSector,
            message.SubjectUnitSectorPosition);
    // A message is stored either as a template id or as its own four texts, with a flag saying
    // which. Id 3 gives true and 3, with no texts; id 0 is a valid template too. Id -1 gives false
    // and then the texts.
    if (archive.Value(message.MessageTemplateId >= 0)) {
        archive(message.MessageTemplateId);
    } else {
        // The id is not in the file on this path. Setting it to -1 makes a loaded message choose
        // the text form again at the next save.
        archive.Set(message.MessageTemplateId, -1);
        archive(message.ToText, message.FromText, message.MessageText, message.SubjectText);
    }
}

static void Transfer(SaveArchive& archive, ModelPlayerDelayedMessage& delayed) {
    archive(delayed.ShowTime);
    // These two sit between the time and the message, so the check has to stay here. Older files
    // go straight from one to the other, and both fields keep their initial values.
    if (archive.Has(FormatVersions::ScenarioTexts)) archive(delayed.Important, delayed.Notifications);
    archive(delayed.Message);
}

static void Transfer(SaveArchive& archive, ModelPlayerWaypoint& waypoint) {
    archive(waypoint.SectorPosition, waypoint.Sector, waypoint.TargetUnit, waypoint.HadTargetObject);
}

static void Transfer(SaveArchive& archive, ModelPlayer& player) {
    // No person is stored with the player. It comes from archive.PlayerPerson, which reading the
    // people fills in, so reading the player first would find nobody there.
    archive.Set(player.Person, archive.PlayerPerson);
    KnownReferences(archive, player.VisitedUnits);
    archive(player.Messages, player.DelayedMessages, player.CustomWaypoint, player.ActiveJob);
    KnownReferences(archive, player.Stats.SectorsVisited);
    archive(player.Stats.TotalBountyClaimed, player.Stats.ShipsMinedToDeath);
}

void Sections::Player(SaveArchive& archive, SavedGame& game) { archive(game.Player); }
void Sections::Hud(SaveArchive& archive, SavedGame& game) { archive(game.CurrentHudTarget); }

static void Transfer(SaveArchive& archive, ModelFactionSpawner& spawner) { archive(spawner.NextUpdate); }

static void Transfer(SaveArchive& archive, ModelTradeRouteScenarioData& progress) {
    archive(progress.NumBlackSailShipsDestroyed, progress.PirateFaction);
}

void Sections::Scenario(SaveArchive& archive, SavedGame& game) {
    ModelScenarioData& scenario = game.ScenarioData;
    archive(scenario.HasRandomEvents);
    // The time is in the file only when random events are on, so the switch has to be transferred
    // before it is tested.
    if (scenario.HasRandomEvents) archive(scenario.NextRandomEventTime);
    archive(scenario.FactionSpawner, scenario.TradeRouteScenarioData, scenario.RespawnOnDeath);
    if (archive.Has(FormatVersions::Teleporting)) archive(scenario.AllowTeleporting);
    archive(scenario.Permadeath);
    if (archive.Has(FormatVersions::AsteroidRespawning))
        archive(scenario.AsteroidRespawningEnabled, scenario.AsteroidRespawnTime);
    // Tested a second time because this field is stored after the permadeath and asteroid fields.
    // Joining it to the earlier Teleporting check would move it ahead of them and make existing
    // files unreadable.
    if (archive.Has(FormatVersions::Teleporting)) archive(scenario.NextProcessOtherEventsTime);
    if (archive.Has(FormatVersions::ScenarioTexts)) archive(scenario.AllowStationCapture, scenario.AllowAbandonShip);
}

static void Transfer(SaveArchive& archive, ModelSeedOptions& options) {
    archive(options.SeedAbandonedCargo, options.SeedAbandonedShips, options.SeedCargoHolds, options.SeedFactionIntel,
            options.SeedPassengerGroups);
}

void Sections::SeedOptions(SaveArchive& archive, SavedGame& game) { archive(game.SeedOptions); }

void Sections::EngineData(SaveArchive& archive, SavedGame& game) {
    // Makes sure there is a record to fill when loading. The counters are told apart by position
    // alone, so swapping two of them would, for example, load the job counter as the fleet
    // counter.
    ModelEngineData& next = archive.Present(game.EngineData);
    archive(next.UnitIdCounter, next.PlayerMessageIdCounter, next.PersonIdCounter, next.FactionIdCounter,
            next.FleetOrderIdCounter, next.PassengerGroupIdCounter, next.JobIdCounter, next.FleetIdCounter,
            next.SectorIdCounter, next.MissionIdCounter, next.PatrolPathIdCounter, next.MissionObjectiveIdCounter);
}
