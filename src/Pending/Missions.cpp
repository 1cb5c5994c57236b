// Neutral bodies of operations that are declared and not yet written.

#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Comms/DynamicCommsSettings.h"
#include "Engine/Comms/DynamicCommsWelcomeMessageCalculator.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionData.h"
#include "Engine/Missions/MissionManager.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Engine/Missions/MissionObjective.h"

// Defines the DESCRIBE body of RandomUniverseEventsController and leaves it empty, so it states
// nothing about the component. InterimComponents lists the same class, so it is registered all the
// same.
DESCRIBE(RandomUniverseEventsController) {}

