/*
 * Saves what belongs to the local player: messages, visited units, active job, custom waypoint,
 * statistics, the target shown on the HUD and the remembered fleet settings. References to game
 * objects become pointers to records made earlier, so these passes run after those for sectors,
 * units, fleets, people and missions. An object without a record is dropped from a list, or left
 * null where it is a single field. Each pass writes its own part of savedGame.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Missions/Mission.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Scene/Port.h"

using namespace SaveGameValues;

// Serves both the messages already shown and the delayed ones, so a field added here reaches both
// lists.
ModelPlayerMessage SaveGameModelExporter::ExportPlayerMessage(const PlayerActiveMessage& message) const {
    ModelPlayerMessage record;
    record.Id = message.UniqueId;
    record.EngineTimeStamp = message.EngineTimeStamp;
    record.AllowDelete = message.AllowDelete;
    record.Opened = message.Opened;
    // A message outlasts the units it names: if one has no record the pointer is null, and the
    // texts and sector positions are still kept.
    record.SenderUnit = GetModelUnit(message.SenderUnit);
    record.SubjectUnit = GetModelUnit(message.SubjectUnit);
    record.SenderUnitSector = GetModelSector(message.SenderUnitSector);
    record.SubjectUnitSector = GetModelSector(message.SubjectUnitSector);
    record.SenderUnitSectorPosition = ToVec3(message.SenderUnitSectorPosition);
    record.SubjectUnitSectorPosition = ToVec3(message.SubjectUnitSectorPosition);
    // -1 marks a message without a template.
    record.MessageTemplateId = message.messageTemplate ? message.messageTemplate->UniqueId : -1;
    record.FromText = message.FromText;
    record.ToText = message.ToText;
    record.MessageText = message.MessageText;
    record.SubjectText = message.SubjectText;
    return record;
}

// Without a local player, savedGame.Player is left untouched. Otherwise the record is built apart
// and moved in at the end, so a failure midway leaves no half-filled player behind.
void SaveGameModelExporter::ExportPlayer() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player) return;
    ModelPlayer record;
    for (const Ref<Unit>& unit : player->GetVisitedUnits())
        if (ModelUnit* visited = GetModelUnit(unit)) record.VisitedUnits.push_back(visited);
    // Missions are exported just before the player in Export, so the job's record can be found
    // here.
    record.ActiveJob = GetModelMission(player->GetActiveMission());
    for (const GamePlayer::MessagePtr& message : player->GetMessages())
        if (message) record.Messages.push_back(ExportPlayerMessage(*message));
    // The delay's own data, the show time and the two flags, is stored beside the message, since
    // the message record has no place for it.
    for (const GamePlayer::DelayedMessage& waiting : player->GetDelayedMessages())
        if (waiting.Message)
            record.DelayedMessages.push_back(
                {ExportPlayerMessage(*waiting.Message), waiting.ShowTime, waiting.Important, waiting.Notifications});
    record.Person = GetModelPerson(player->GetPerson());
    if (const Ref<PlayerWaypointController> waypoints = player->GetWaypointController()) {
        // The waypoint is saved only if there is a controller and its custom path has one set;
        // otherwise CustomWaypoint stays empty.
        if (const auto& waypoint = waypoints->GetCustomPath().GetWaypoint())
            record.CustomWaypoint =
                ModelPlayerWaypoint{ToVec3(waypoint->SectorPosition), GetModelSector(waypoint->sector),
                                    GetModelUnit(waypoint->TargetUnit), waypoint->HadSceneObject};
    }
    if (const Ref<GamePlayerStats> stats = player->GetStats()) {
        // The statistics hold bare ids, so each takes two steps: from id to sector, then from
        // sector to record. An id that fails at either step is left out.
        for (const int sectorId : stats->GetVisistedSectorIds())
            if (ModelSector* sector = GetModelSector(engine->GetSectorById(sectorId)))
                record.Stats.SectorsVisited.push_back(sector);
        record.Stats.TotalBountyClaimed = stats->TotalBountyClaimed;
        record.Stats.ShipsMinedToDeath = stats->ShipsMinedToDeath;
    }
    savedGame.Player = std::move(record);
}

// With no target provider the saved target is not set. With one, it is null if nothing is targeted
// or the target has no record.
void SaveGameModelExporter::ExportHudTarget() {
    if (const Ref<IPlayerTarget> target = Port<IPlayerTarget>::Get())
        savedGame.CurrentHudTarget = GetModelUnit(target->GetTarget());
}

namespace {

// Shared by the settings of single units and the default ones, so that both are saved in the same
// form. The home base may name a fleet or a unit, which is why both passes come after those
// records are made.
ModelPlayerFleetSettingsCombined CombinedRecord(const SaveGameModelExporter& exporter,
                                                const CachedFleetSettingsItem& item) {
    return {exporter.GetModelSectorTarget(item.HomeBase), item.FleetSettings, item.FormationId};
}

}  // namespace

void SaveGameModelExporter::ExportPlayerUnitFleetSettings() {
    const CachedFleetSettingsController& remembered = engine->GetCachedFleetSettingsController();
    for (const auto& [unitId, item] : remembered.GetItems()) {
        const Ref<Unit> unit = engine->GetUnitByid(unitId);
        // Settings are remembered by unit id, and that id may find no unit, or one the player does
        // not own; such entries are not saved.
        if (!unit || !unit->IsOwnedByPlayer()) continue;
        savedGame.PlayerUnitFleetSettingItems.push_back({GetModelUnit(unit), CombinedRecord(*this, item)});
    }
}

void SaveGameModelExporter::ExportPlayerDefaultFleetSettings() {
    const CachedFleetSettingsController& remembered = engine->GetCachedFleetSettingsController();
    // Left empty when no default is remembered, so a reader can tell that from a default with
    // plain values.
    if (remembered.GetDefaultFleetSettings())
        savedGame.PlayerDefaultFleetSettings = CombinedRecord(*this, *remembered.GetDefaultFleetSettings());
}
