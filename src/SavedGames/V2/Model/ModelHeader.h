#pragma once

#include "Common/DateTime.h"
#include "Common/Version.h"

// The start of every save file: enough to list it, and to choose a reader for the rest.
struct ModelHeader {
    Version version{1, 0, 0};         // of the format
    Version CreatedVersion{1, 0, 0};  // of the format when the game was begun
    bool IsAutoSave = false;
    DateTime TimeStamp;  // the writer puts the local time here, whatever this holds
    int ScenarioInfoId = 0;
    int GlobalSaveNumber = 0;
    int SaveNumber = 0;
    bool HavePlayer = false;  // always written as true
    std::string PlayerSectorName;
    std::string PlayerName;
    int64_t Credits = 0;
    int64_t NetWorth = 0;
    std::string FactionName;
    bool Permadeath = false;
    DateTime GameStartDate;
    double SecondsElapsed = 0;
    std::string ScenarioTitle;
    std::string ScenarioAuthor;
    std::string ScenarioAuthoringTool;
    std::string ScenarioDescription;
};
