#include "Engine/Missions/MissionStage.h"

DESCRIBE(MissionStage) { schema.Fields(FIELD(CompletesMission), FIELD(JournalEntry), FIELD(MissionSuccess)); }
