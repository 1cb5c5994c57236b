#pragma once

#include "Common/DateTime.h"
#include "Common/Version.h"
#include "Platform/Scene/Component.h"

// The summary of one save file.
struct EngineSaveGameHeader {
    std::string FullPath;
    std::int64_t FileSize = 0;
    Version SaveVersion;
    Version CreatedVersion;
    DateTime TimeStamp;
    int SaveNumber = 0;
    int GlobalSaveNumber = 0;
    bool IsAutoSave = false;
    bool Permadeath = false;

    int ScenarioInfoId = -1;
    std::string ScenarioTitle;
    std::string ScenarioAuthor;
    std::string ScenarioAuthoringTool;
    std::string ScenarioDescription;
    DateTime GameStartDate;
    double SecondsElapsed = 0;

    std::string PilotName;
    std::string FactionName;
    std::string SceneName;  // the player's sector
    std::int64_t Credits = 0;
    std::int64_t NetWorth = 0;

    // Why the file cannot be read; empty for a readable one. A damaged file is listed with its path, size and the date
    // of its last write, so that it can be deleted or exported, and it never loads.
    std::string DamageReason;
    bool HasBackup = false;     // damaged, and the backup file holds the save it was before it was last overwritten
    bool IsUnreadable = false;  // not damaged as far as anyone knows: the system would not let it be read

    bool IsDamaged() const { return !DamageReason.empty(); }
    bool CanBeLoaded() const;
};
