/*
 * Gives each kind of scripted condition a number and a name. The numbers are sparse and grouped by
 * the name's prefix: Scenario_ from 100 to 300, Player_ from 10000 to 18000, Fleet_ from 20000 to
 * 23000, Unit_ and Units_ from 30000 to 36000, and Dialog_ from 50000 to 53000. They are stored,
 * so they must not be renumbered, and they are no use as array indexes. A zeroed value means
 * Always, not Unspecified, which is -1 and has to be set on purpose.
 */
#pragma once

#include "Common/Enum.h"

// The stored code of each kind of scripted condition.
enum class TriggerType {
    Unspecified = -1,
    Always = 0,
    Scenario_TimeElapsed = 100,
    Scenario_TimeSinceDialogShown = 200,
    Scenario_AllowDialog = 300,
    Player_InSector = 10000,
    Player_HasMissileLock = 11000,
    Player_NearSectorTarget = 12000,
    Player_NearUnit = 12100,
    Player_IsPilotting = 13000,
    Player_DockedAtUnit = 14000,
    Player_TimePilotting = 15000,
    Player_CurrentHudTarget = 16000,
    Player_NoHostileFactions = 17000,
    Player_HasOpenedMessage = 18000,
    Fleet_InSector = 20000,
    Fleet_InState = 21000,
    Fleet_HostileTargets = 22000,
    Fleet_DestroyedOrNoPilots = 23000,
    Unit_ReceivedDamage = 30000,
    Unit_TotalDamageReceived = 31000,
    Unit_DockedAtUnit = 32000,
    Unit_InSector = 33000,
    Unit_NearSectorTarget = 34000,
    Unit_HasCargo = 35000,
    Units_Destroyed = 36000,
    Dialog_MessageConfirmed = 50000,
    Dialog_NumTimesStageShown = 51000,
    Dialog_OptionConfirmed = 52000,
    Dialog_StageFinished = 53000,
};
ENUM_NAMES(TriggerType, Unspecified, Always, Scenario_TimeElapsed, Scenario_TimeSinceDialogShown, Scenario_AllowDialog,
           Player_InSector, Player_HasMissileLock, Player_NearSectorTarget, Player_NearUnit, Player_IsPilotting,
           Player_DockedAtUnit, Player_TimePilotting, Player_CurrentHudTarget, Player_NoHostileFactions,
           Player_HasOpenedMessage, Fleet_InSector, Fleet_InState, Fleet_HostileTargets, Fleet_DestroyedOrNoPilots,
           Unit_ReceivedDamage, Unit_TotalDamageReceived, Unit_DockedAtUnit, Unit_InSector, Unit_NearSectorTarget,
           Unit_HasCargo, Units_Destroyed, Dialog_MessageConfirmed, Dialog_NumTimesStageShown, Dialog_OptionConfirmed,
           Dialog_StageFinished)
