/*
 * Models scripted actions as polymorphic records that are told apart by an ActionType code. A kind
 * with nothing more to store is an alias of one ModelActionOf instance, and a kind with data
 * derives from its instance and adds fields, so both answer GetType in the same way.
 * CreateModelAction goes from a code to an owned record, and GetType goes from a record back to
 * its code. ModelActionKinds offers the same types to code that has to walk through them at
 * compile time. References to missions, objectives, stages and trigger groups are raw pointers,
 * which the records do not own.
 */
#pragma once

#include <memory>

#include "Common/Scenarios/ActionType.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// A scripted action. Most kinds are saved as their code alone.
struct ModelAction {
    // CreateModelAction hands out records as std::unique_ptr<ModelAction>, so they are destroyed
    // through the base. Without a virtual destructor that would be undefined behaviour, and the
    // strings and vectors of the derived kinds would not be released properly.
    virtual ~ModelAction() = default;
    // Not pure, so a bare ModelAction can be constructed and answers Unspecified. A struct derived
    // directly from ModelAction, and not through ModelActionOf, would also answer Unspecified
    // unless it overrides this.
    virtual ActionType GetType() const { return ActionType::Unspecified; }
};

// Takes the code as a template argument, so the static constant and the virtual answer cannot
// disagree. Instances for different codes are unrelated types below ModelAction, so a dynamic_cast
// can tell two kinds apart even when neither has a field.
template <ActionType Kind>
struct ModelActionOf : ModelAction {
    // Readable from the type alone, so a walk through ModelActionKinds can compare codes without
    // constructing a record. Through a ModelAction pointer the constant cannot be reached, and
    // GetType is the way to ask.
    static constexpr ActionType Code = Kind;
    // Structs that derive from this instance inherit the answer, so a kind that gains fields needs
    // no override of its own.
    ActionType GetType() const override { return Kind; }
};

// Holds its content by value and, unlike the mission and trigger group kinds below, points at no
// other record of the model.
struct ModelAction_Player_NewMessageSimple : ModelActionOf<ActionType::Player_NewMessageSimple> {
    bool Notifications = true;
    std::string From;
    std::string Message;
    std::string Subject;
    // A new record starts with this literal text and not with an empty string, so code that
    // compares or replaces the recipient has to expect it, hash signs included.
    std::string To = "#player#";
};

struct ModelAction_Mission_Activate : ModelActionOf<ActionType::Mission_Activate> {
    // Null until something assigns it. The action does not keep the mission alive, so the mission
    // must outlast any use of this pointer.
    ModelMission* Mission = nullptr;
};

struct ModelAction_Mission_CompleteObjective : ModelActionOf<ActionType::Mission_CompleteObjective> {
    ModelMissionObjective* MissionObjective = nullptr;
    // Starts true, so a failed outcome has to be assigned explicitly. Leaving the field alone
    // after creating the record means success.
    bool Success = true;
};

struct ModelAction_Mission_ActivateObjective : ModelActionOf<ActionType::Mission_ActivateObjective> {
    // One action can name several objectives, whereas ModelAction_Mission_CompleteObjective names
    // one. The list starts empty, and clearing it does not destroy the objectives.
    std::vector<ModelMissionObjective*> Objectives;
};

struct ModelAction_Mission_ChangeStage : ModelActionOf<ActionType::Mission_ChangeStage> {
    // Names the stage alone. The record has no field for the mission, so code that needs the
    // mission must find it by way of the stage or from its own context.
    ModelMissionStage* Stage = nullptr;
};

struct ModelAction_TriggerGroup_Activate : ModelActionOf<ActionType::TriggerGroup_Activate> {
    // Destroying the action leaves the group untouched, since this is a reference and not
    // ownership.
    ModelTriggerGroup* TriggerGroup = nullptr;
};

using ModelAction_Player_ChangeCredits = ModelActionOf<ActionType::Player_ChangeCredits>;
using ModelAction_Player_ChangeCargo = ModelActionOf<ActionType::Player_ChangeCargo>;
using ModelAction_Player_DiscoverStaticUnitsInSectors = ModelActionOf<ActionType::Player_DiscoverStaticUnitsInSectors>;
using ModelAction_Player_DiscoverFactionUnits = ModelActionOf<ActionType::Player_DiscoverFactionUnits>;
using ModelAction_Player_NewMessage = ModelActionOf<ActionType::Player_NewMessage>;
using ModelAction_Fleet_EnqueueOrder = ModelActionOf<ActionType::Fleet_EnqueueOrder>;
using ModelAction_Fleet_Activate = ModelActionOf<ActionType::Fleet_Activate>;
using ModelAction_Fleet_SetOrder = ModelActionOf<ActionType::Fleet_SetOrder>;
using ModelAction_Unit_ChangeFleet = ModelActionOf<ActionType::Unit_ChangeFleet>;
using ModelAction_Unit_ChangeCargo = ModelActionOf<ActionType::Unit_ChangeCargo>;
using ModelAction_Unit_ChangeCargos = ModelActionOf<ActionType::Unit_ChangeCargos>;
using ModelAction_Unit_Dock = ModelActionOf<ActionType::Unit_Dock>;
using ModelAction_Unit_LegacyInstallComponent = ModelActionOf<ActionType::Unit_LegacyInstallComponent>;
using ModelAction_Unit_LegacyUninstallComponent = ModelActionOf<ActionType::Unit_LegacyUninstallComponent>;
using ModelAction_Unit_Activate = ModelActionOf<ActionType::Unit_Activate>;
using ModelAction_Unit_AllowDestruction = ModelActionOf<ActionType::Unit_AllowDestruction>;
using ModelAction_Unit_PerformScan = ModelActionOf<ActionType::Unit_PerformScan>;
using ModelAction_Unit_PositionRelativeToUnit = ModelActionOf<ActionType::Unit_PositionRelativeToUnit>;
using ModelAction_Faction_SetNeutralityWith = ModelActionOf<ActionType::Faction_SetNeutralityWith>;
using ModelAction_Faction_SetOpinionWith = ModelActionOf<ActionType::Faction_SetOpinionWith>;
using ModelAction_Faction_SetRpMultiplier = ModelActionOf<ActionType::Faction_SetRpMultiplier>;
using ModelAction_Faction_DiscoverFactionUnits = ModelActionOf<ActionType::Faction_DiscoverFactionUnits>;
using ModelAction_Dialog_ChangeStage = ModelActionOf<ActionType::Dialog_ChangeStage>;
using ModelAction_Dialog_Activate = ModelActionOf<ActionType::Dialog_Activate>;
using ModelAction_Dialog_SetInitialStage = ModelActionOf<ActionType::Dialog_SetInitialStage>;
using ModelAction_Spawn_BanditHorde = ModelActionOf<ActionType::Spawn_BanditHorde>;
using ModelAction_Hud_ActivateComponents = ModelActionOf<ActionType::Hud_ActivateComponents>;
using ModelAction_Hud_ActivateComponent = ModelActionOf<ActionType::Hud_ActivateComponent>;
using ModelAction_Hud_FlashAndEnableComponent = ModelActionOf<ActionType::Hud_FlashAndEnableComponent>;
using ModelAction_Hud_AllowSteering = ModelActionOf<ActionType::Hud_AllowSteering>;
using ModelAction_Hud_AllowThrottle = ModelActionOf<ActionType::Hud_AllowThrottle>;
using ModelAction_Hud_AllowTargetting = ModelActionOf<ActionType::Hud_AllowTargetting>;
using ModelAction_Hud_ClearSpeech = ModelActionOf<ActionType::Hud_ClearSpeech>;
using ModelAction_Hud_ShowSpeech = ModelActionOf<ActionType::Hud_ShowSpeech>;
using ModelAction_Hud_SetTarget = ModelActionOf<ActionType::Hud_SetTarget>;
using ModelAction_Misc_ActivateGameObject = ModelActionOf<ActionType::Misc_ActivateGameObject>;

namespace ActionUtils {

// Throws for a code that no saved game can hold, which includes every action on the HUD or on a scene object.
std::unique_ptr<ModelAction> CreateModelAction(ActionType type);

}  // namespace ActionUtils

// Every kind of action that a file can hold, each once. The HUD and miscellaneous kinds are not among them: no saved
// game holds one.
using ModelActionKinds = ModelKindList<
    ModelAction_Player_ChangeCredits, ModelAction_Player_ChangeCargo, ModelAction_Player_DiscoverStaticUnitsInSectors,
    ModelAction_Player_DiscoverFactionUnits, ModelAction_Player_NewMessage, ModelAction_Player_NewMessageSimple,
    ModelAction_Fleet_EnqueueOrder, ModelAction_Fleet_Activate, ModelAction_Fleet_SetOrder,
    ModelAction_Unit_ChangeFleet, ModelAction_Unit_ChangeCargo, ModelAction_Unit_ChangeCargos, ModelAction_Unit_Dock,
    ModelAction_Unit_LegacyInstallComponent, ModelAction_Unit_LegacyUninstallComponent, ModelAction_Unit_Activate,
    ModelAction_Unit_AllowDestruction, ModelAction_Unit_PerformScan, ModelAction_Unit_PositionRelativeToUnit,
    ModelAction_Faction_SetNeutralityWith, ModelAction_Faction_SetOpinionWith, ModelAction_Faction_SetRpMultiplier,
    ModelAction_Faction_DiscoverFactionUnits, ModelAction_Dialog_ChangeStage, ModelAction_Dialog_Activate,
    ModelAction_Dialog_SetInitialStage, ModelAction_Spawn_BanditHorde, ModelAction_Mission_Activate,
    ModelAction_Mission_CompleteObjective, ModelAction_Mission_ActivateObjective, ModelAction_Mission_ChangeStage,
    ModelAction_TriggerGroup_Activate>;
