/*
 * Describes authored missions and their objectives to the schema. The includes bring in the full
 * types that the header only forward-declares.
 */
#include "Engine/Missions/MissionData.h"

#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionStage.h"

DESCRIBE_RECORD(MissionObjectiveData) {
    schema.Fields(FIELD(Description), FIELD(IsOptional), FIELD(Order), FIELD(Title));
}

DESCRIBE(MissionData) {
    schema.Fields(FIELD(BroadcastMessages), FIELD(IsPrimary), FIELD(MissionPrefab), FIELD(Objectives), FIELD(Stages),
                  FIELD(Title), FIELD(UniqueId));
}
