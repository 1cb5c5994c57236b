/*
 * Holds the player's own part of a saved game: inbox, messages yet to be shown, visited places,
 * current job, waypoint and statistics. Sectors, units, the job and the person are plain pointers
 * to records that SavedGame owns, so nothing here frees them, while messages are kept by value.
 * The faction is not stored but reached through the person.
 */
#pragma once

#include "SavedGames/V2/Model/ModelPerson.h"

// A message in the player's inbox.
struct ModelPlayerMessage {
    int Id = 0;
    double EngineTimeStamp = 0;
    bool AllowDelete = false;
    bool Opened = false;
    ModelUnit* SenderUnit = nullptr;
    ModelUnit* SubjectUnit = nullptr;
    int MessageTemplateId = 0;  // -1 when it carries the four texts itself
    std::string ToText;
    std::string FromText;
    std::string MessageText;
    std::string SubjectText;
    ModelSector* SenderUnitSector = nullptr;
    Vec3 SenderUnitSectorPosition;
    ModelSector* SubjectUnitSector = nullptr;
    Vec3 SubjectUnitSectorPosition;
};

struct ModelPlayerDelayedMessage {
    ModelPlayerMessage Message;
    double ShowTime = 0;
    bool Important = false;
    bool Notifications = true;
};

struct ModelPlayerWaypoint {
    Vec3 SectorPosition;
    ModelSector* Sector = nullptr;
    ModelUnit* TargetUnit = nullptr;
    bool HadTargetObject = false;
};

struct ModelPlayerStats {
    std::vector<ModelSector*> SectorsVisited;
    int64_t TotalBountyClaimed = 0;
    int ShipsMinedToDeath = 0;
};

// What belongs to the player and not to their person or faction.
struct ModelPlayer {
    std::vector<ModelUnit*> VisitedUnits;
    std::vector<ModelPlayerMessage> Messages;
    std::vector<ModelPlayerDelayedMessage> DelayedMessages;
    ModelMission* ActiveJob = nullptr;
    std::optional<ModelPlayerWaypoint> CustomWaypoint;
    ModelPerson* Person = nullptr;
    ModelPlayerStats Stats;

    // Looked up on each call, so it follows a change of the person's faction; null without a
    // person, or when the person has none.
    ModelFaction* GetFaction() const { return Person ? Person->Faction : nullptr; }
};
