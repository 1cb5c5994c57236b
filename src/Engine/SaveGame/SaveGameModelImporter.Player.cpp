/*
 * Restores what belongs to the player: visited units, messages, the custom waypoint, statistics,
 * the HUD target and remembered fleet settings. References to units and sectors are resolved
 * against the engine, so both must be loaded first. ImportGamePlayer also triggers
 * ImportActiveMission, which means missions have to be in the engine before it is called. The HUD
 * target is the exception to the direct path: it is only noted during the load and applied when
 * WorldLoaded fires.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Scene/Port.h"

using namespace SaveGameValues;

// Serves both delivered and delayed messages. The world must exist, since the template is looked
// up through it without a test. Units that cannot be found leave their reference empty, while the
// saved texts and sector positions still come through.
std::shared_ptr<PlayerActiveMessage> SaveGameModelImporter170::ImportPlayerActiveMessage(
    const ModelPlayerMessage& record) const {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->UniqueId = record.Id;
    message->EngineTimeStamp = Finite(record.EngineTimeStamp);
    message->AllowDelete = record.AllowDelete;
    message->Opened = record.Opened;
    message->SenderUnit = FindUnit(record.SenderUnit);
    message->SubjectUnit = FindUnit(record.SubjectUnit);
    message->SenderUnitSector = engine->GetSectorById(IdOf(record.SenderUnitSector));
    message->SubjectUnitSector = engine->GetSectorById(IdOf(record.SubjectUnitSector));
    message->SenderUnitSectorPosition = Finite(ToVector3(record.SenderUnitSectorPosition));
    message->SubjectUnitSectorPosition = Finite(ToVector3(record.SubjectUnitSectorPosition));
    message->messageTemplate = engine->GetWorld()->GetMessageDataById(record.MessageTemplateId);
    message->FromText = record.FromText;
    message->ToText = record.ToText;
    message->MessageText = record.MessageText;
    message->SubjectText = record.SubjectText;
    return message;
}

// Does nothing without a local player. When there is one, savedGame->Player must be set, because
// it is dereferenced right away.
void SaveGameModelImporter170::ImportGamePlayer() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player) return;
    const ModelPlayer& record = *savedGame->Player;
    for (const ModelUnit* unit : record.VisitedUnits)
        if (const Ref<Unit> found = FindUnit(unit)) player->RegisterUnitVisited(found);
    // Both lists are built completely before the player sees them, and RestoreInbox takes them
    // over in a single call.
    std::vector<GamePlayer::MessagePtr> messages;
    for (const ModelPlayerMessage& message : record.Messages) messages.push_back(ImportPlayerActiveMessage(message));
    std::vector<GamePlayer::DelayedMessage> delayed;
    for (const ModelPlayerDelayedMessage& waiting : record.DelayedMessages)
        delayed.push_back({ImportPlayerActiveMessage(waiting.Message), Finite(waiting.ShowTime), waiting.Notifications,
                           waiting.Important});
    player->RestoreInbox(std::move(messages), std::move(delayed));
    // Without a saved waypoint the player's custom path is left alone.
    if (record.CustomWaypoint) {
        if (const Ref<PlayerWaypointController> waypoints = player->GetWaypointController()) {
            PlayerWaypoint waypoint;
            waypoint.SectorPosition = Finite(ToVector3(record.CustomWaypoint->SectorPosition));
            waypoint.sector = engine->GetSectorById(IdOf(record.CustomWaypoint->Sector));
            waypoint.TargetUnit = FindUnit(record.CustomWaypoint->TargetUnit);
            // The flag is copied as saved and does not depend on whether TargetUnit was found, so
            // a waypoint can still tell that it once had a target.
            waypoint.HadSceneObject = record.CustomWaypoint->HadTargetObject;
            waypoints->GetCustomPath().SetWaypoint(waypoint);
        }
    }
    // Looks the mission up by id in the engine, so it finds nothing if the missions have not been
    // imported yet.
    ImportActiveMission();
    player->CreateStatsIfNull();
    if (const Ref<GamePlayerStats> stats = player->GetStats()) {
        // Clearing first makes the list hold just the saved sectors that still exist, whatever was
        // recorded earlier, for instance while the visited units were registered above.
        stats->ClearVisitedSectors();
        for (const ModelSector* sector : record.Stats.SectorsVisited)
            if (const Ref<Sector> found = engine->GetSectorById(IdOf(sector))) stats->AddVisitedSector(*found);
        stats->TotalBountyClaimed = record.Stats.TotalBountyClaimed;
        stats->ShipsMinedToDeath = record.Stats.ShipsMinedToDeath;
    }
}

// The HUD takes a target only in the active sector, and the player's sector becomes active once the world is ready.
void SaveGameModelImporter170::ImportHudData() {
    const Ref<Unit> target = FindUnit(savedGame->CurrentHudTarget);
    if (!target) return;
    // The handler works once: it sets the target if a HUD is available and then unsubscribes, even
    // if there was no HUD. It holds its own copy of the target reference, because it runs after
    // this method has returned, and the target serves as the key for both subscribing and
    // unsubscribing.
    EngineKVO& loadingEngine = *engine;
    loadingEngine.WorldLoaded.Subscribe(*target, [target](EngineKVO& ready) {
        if (const Ref<IPlayerTarget> hud = Port<IPlayerTarget>::Get(); hud && target) hud->SetTarget(target);
        if (target) ready.WorldLoaded.Unsubscribe(*target);
    });
}

// Shared by the settings of single units and the player's default, so both are converted alike.
CachedFleetSettingsItem SaveGameModelImporter170::ImportCachedFleetSettings(
    const ModelPlayerFleetSettingsCombined& record) const {
    CachedFleetSettingsItem item;
    item.FleetSettings = record.FleetSettings;
    item.HomeBase = ImportSectorTarget(record.HomeBase);
    item.FormationId = record.FormationId;
    return item;
}

// Settings of a unit that no longer exists are dropped without a message.
void SaveGameModelImporter170::ImportPlayerUnitFleetSettings() {
    CachedFleetSettingsController& remembered = engine->GetCachedFleetSettingsController();
    for (const ModelPlayerUnitFleetSettings& saved : savedGame->PlayerUnitFleetSettingItems)
        if (const Ref<Unit> unit = FindUnit(saved.Unit))
            remembered.SetItem(*unit, ImportCachedFleetSettings(saved.Settings));
}

// A save without default settings leaves the controller's present default in place.
void SaveGameModelImporter170::ImportDefaultPlayerFleetSettings() {
    if (savedGame->PlayerDefaultFleetSettings)
        engine->GetCachedFleetSettingsController().SetDefaultFleetSettings(
            ImportCachedFleetSettings(*savedGame->PlayerDefaultFleetSettings));
}
