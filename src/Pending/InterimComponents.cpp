// Components that content already uses but no code names yet. Naming them here gets them registered.

#include "Engine/Comms/AdvDialogController.h"
#include "Engine/Comms/DynamicCommsSettings.h"
#include "Engine/Comms/DynamicCommsWelcomeMessageCalculator.h"
#include "Engine/Missions/MissionManager.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Engine/WorldPopulation/BarNamesController.h"
#include "Engine/WorldPopulation/OutlawNamesController.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "UI/Controls/SavingGameIcon.h"
#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"

// A table of the addresses of StaticType functions, one for each component class that has to be
// registered without other code naming it. Nothing here calls the functions: taking the address is
// what refers to the class. The array is not const or static, so it has external linkage and the
// compiler must keep it although nothing in this source reads it. An entry needs its class's
// header above, and the array takes its size from the list. The entries are in alphabetical order,
// with capitals before small letters.
const ComponentKind& (*InterimComponents[])() = {
    &AdvDialogController::StaticType,
    &BarNamesController::StaticType,
    &CurrentUnitUI::StaticType,
    &DockFacilitiesUI::StaticType,
    &DockUIHeader::StaticType,
    &DynamicCommsSettings::StaticType,
    &DynamicCommsWelcomeMessageCalculator::StaticType,
    &HUDScannerDisplayListController::StaticType,
    &HudAutoScanner::StaticType,
    &HudQuickMsg::StaticType,
    &HudTargetController::StaticType,
    &HudViewOptions::StaticType,
    &InGameMenuControllerUI::StaticType,
    &MissionManager::StaticType,
    &MissionSettings::StaticType,
    &MissionSpecSettings::StaticType,
    &ModdedUnitSeederSettings::StaticType,
    &OutlawNamesController::StaticType,
    &PlayerWaypointController::StaticType,
    &RandomUniverseEventsController::StaticType,
    &SavingGameIcon::StaticType,
    &SectorNamer::StaticType,
    &SpeechModel::StaticType,
    &UniverseEventsNotifierController::StaticType,
};
