#pragma once

#include <deque>

#include "SavedGames/V2/Model/ModelFaction.h"
#include "SavedGames/V2/Model/ModelFleet.h"
#include "SavedGames/V2/Model/ModelHeader.h"
#include "SavedGames/V2/Model/ModelMission.h"
#include "SavedGames/V2/Model/ModelPlayer.h"
#include "SavedGames/V2/Model/ModelScenarioData.h"
#include "SavedGames/V2/Model/ModelSector.h"
#include "SavedGames/V2/Model/ModelTrigger.h"
#include "SavedGames/V2/Model/ModelUnit.h"

// A whole saved game as plain records. Those that others point at lie in deques, so appending to a list or moving the
// game leaves every pointer good.
struct SavedGame {
    SavedGame() = default;
    SavedGame(SavedGame&&) = default;
    SavedGame& operator=(SavedGame&&) = default;

    ModelHeader Header;
    std::deque<ModelPerson> People;
    std::deque<ModelSector> Sectors;
    std::deque<ModelFaction> Factions;
    std::deque<ModelSectorPatrolPath> PatrolPaths;
    std::deque<ModelUnit> Units;
    std::deque<ModelFleet> Fleets;
    std::deque<ModelFleetSpawner> FleetSpawners;
    std::optional<ModelPlayer> Player;
    std::vector<std::unique_ptr<ModelMission>> Missions;
    ModelUnit* CurrentHudTarget = nullptr;
    ModelScenarioData ScenarioData;
    std::vector<ModelMoon> Moons;
    std::optional<ModelSeedOptions> SeedOptions;
    std::deque<ModelTriggerGroup> TriggerGroups;
    std::optional<ModelEngineData> EngineData;  // absent from files before 1.7.26; needed for writing
    std::vector<ModelDitchedUnit> DitchedUnitsToBeCleanedUp;
    std::vector<ModelPlayerUnitFleetSettings> PlayerUnitFleetSettingItems;
    std::optional<ModelPlayerFleetSettingsCombined> PlayerDefaultFleetSettings;
    std::vector<ModelTractorerDataItem> TractorerDataItems;
};
