/*
 * Models scripted rules as data: a group owns its conditions and actions, together with the
 * counters and times that steer its evaluation. Each kind of condition builds on ModelTriggerOf,
 * which ties it to the code it is read under and the code it reports. CreateModelTrigger turns a
 * read code into a condition of the matching kind, so a new kind needs both a type and a place in
 * ModelTriggerKinds. Nothing here evaluates a condition.
 */
#pragma once

#include "Common/Fleets/FleetState.h"
#include "Common/Scenarios/ComparisonOp.h"
#include "Common/Scenarios/TriggerMaxFiredAction.h"
#include "Common/Scenarios/TriggerType.h"
#include "SavedGames/V2/Model/ModelAction.h"

// A scripted condition. The file keeps the fields of only three kinds: elapsed time, piloting and the HUD's target.
struct ModelTrigger {
    bool Invert = false;

    // Groups delete their conditions through pointers to this base, and one kind holds a vector,
    // so the destructor must be virtual.
    virtual ~ModelTrigger() = default;
    virtual TriggerType GetType() const { return TriggerType::Unspecified; }
};

// A scripted rule: its actions run when all of its conditions hold.
struct ModelTriggerGroup {
    int Id = 0;
    // An interval in spite of its name: 0.5 means two evaluations a second, 2 means one every two
    // seconds.
    float EvaluateFrequency = 1;  // seconds between evaluations
    bool FireAndDisable = true;
    bool IsActive = true;
    double NextEvaluationTime = 0;
    int FireCount = 0;
    int MaxFireCount = 0;
    TriggerMaxFiredAction MaxFiredAction = TriggerMaxFiredAction::Destroy;
    // The group is the sole owner of its conditions and actions, so it can be moved but not
    // copied.
    std::vector<std::unique_ptr<ModelTrigger>> Triggers;
    std::vector<std::unique_ptr<ModelAction>> Actions;
};

// Code is what a number from a file is matched with, GetType is what the condition reports, and
// the two differ only where WrittenAs is given. Kinds without fields of their own are mere aliases
// of this template, yet still distinct types because their codes differ.
template <TriggerType ReadAs, TriggerType WrittenAs = ReadAs>
struct ModelTriggerOf : ModelTrigger {
    static constexpr TriggerType Code = ReadAs;
    TriggerType GetType() const override { return WrittenAs; }
};

using ModelTrigger_Always = ModelTriggerOf<TriggerType::Always>;
using ModelTrigger_Scenario_AllowDialog = ModelTriggerOf<TriggerType::Scenario_AllowDialog>;
using ModelTrigger_Player_HasMissileLock = ModelTriggerOf<TriggerType::Player_HasMissileLock>;
using ModelTrigger_Player_NoHostileFactions = ModelTriggerOf<TriggerType::Player_NoHostileFactions>;

struct ModelTrigger_Scenario_TimeElapsed : ModelTriggerOf<TriggerType::Scenario_TimeElapsed> {
    float Time = 4;
};

struct ModelTrigger_Scenario_TimeSinceDialogShown : ModelTriggerOf<TriggerType::Scenario_TimeSinceDialogShown> {
    bool IncludePendingRequests = true;
    float TimeSinceShown = 0.5f;
};

struct ModelTrigger_Player_InSector : ModelTriggerOf<TriggerType::Player_InSector> {
    ModelSector* Sector = nullptr;
};

struct ModelTrigger_Player_NearSectorTarget : ModelTriggerOf<TriggerType::Player_NearSectorTarget> {
    float Distance = 200;
    // Empty means that no target was given, which is not the same as a target whose pointers are
    // null: that one may still be a bare position.
    std::optional<ModelSectorTarget> Target;
};

struct ModelTrigger_Player_IsPilotting : ModelTriggerOf<TriggerType::Player_IsPilotting> {
    bool WaitForHud = true;
};

struct ModelTrigger_Player_DockedAtUnit : ModelTriggerOf<TriggerType::Player_DockedAtUnit> {
    ModelUnit* TargetUnit = nullptr;
};

struct ModelTrigger_Player_TimePilotting : ModelTriggerOf<TriggerType::Player_TimePilotting> {
    float Time = 4;
};

struct ModelTrigger_Player_CurrentHudTarget : ModelTriggerOf<TriggerType::Player_CurrentHudTarget> {
    ModelUnit* TargetUnit = nullptr;
};

struct ModelTrigger_Player_HasOpenedMessage : ModelTriggerOf<TriggerType::Player_HasOpenedMessage> {
    ModelPlayerMessage* Message = nullptr;
};

struct ModelTrigger_Fleet_InSector : ModelTriggerOf<TriggerType::Fleet_InSector> {
    ModelFleet* Fleet = nullptr;
    ModelSector* Sector = nullptr;
};

struct ModelTrigger_Fleet_InState : ModelTriggerOf<TriggerType::Fleet_InState> {
    ModelFleet* Fleet = nullptr;
    FleetState State = FleetState::Idle;
};

struct ModelTrigger_Fleet_HostileTargets : ModelTriggerOf<TriggerType::Fleet_HostileTargets> {
    ModelFleet* Fleet = nullptr;
};

struct ModelTrigger_Fleet_DestroyedOrNoPilots : ModelTriggerOf<TriggerType::Fleet_DestroyedOrNoPilots> {
    ModelFleet* Fleet = nullptr;
};

struct ModelTrigger_Unit_ReceivedDamage : ModelTriggerOf<TriggerType::Unit_ReceivedDamage> {
    ModelUnit* TargetUnit = nullptr;
};

struct ModelTrigger_Unit_TotalDamageReceivedd : ModelTriggerOf<TriggerType::Unit_TotalDamageReceived> {
    float Damage = 0;
    // Starts as Greater, while the cargo condition starts as LessThan, so code that makes either
    // should set the operator and not count on a common default.
    ComparisonOp Operator = ComparisonOp::Greater;
    ModelUnit* TargetUnit = nullptr;
};

struct ModelTrigger_Unit_NearSectorTarget : ModelTriggerOf<TriggerType::Unit_NearSectorTarget> {
    float Distance = 200;
    ModelUnit* TargetUnit = nullptr;
    std::optional<ModelSectorTarget> SectorTarget;
};

struct ModelTrigger_Unit_HasCargo : ModelTriggerOf<TriggerType::Unit_HasCargo> {
    ModelCargoClass CargoTypeId{};
    ComparisonOp Operator = ComparisonOp::LessThan;
    int Quantity = 1;
    ModelUnit* TargetUnit = nullptr;
};

struct ModelTrigger_Units_Destroyed : ModelTriggerOf<TriggerType::Units_Destroyed> {
    int MinCount = -1;
    // Plain pointers to units that SavedGame owns; destroying the condition leaves them alone.
    std::vector<ModelUnit*> Units;
};

struct ModelTrigger_Dialog_MessageConfirmed : ModelTriggerOf<TriggerType::Dialog_MessageConfirmed> {
    // SavedGame has no list of dialogs, so the dialog conditions refer to messages, stages and
    // options by number and not by pointer.
    int DialogMessageId = 0;
};

struct ModelTrigger_Dialog_NumTimesStageShown : ModelTriggerOf<TriggerType::Dialog_NumTimesStageShown> {
    int Count = 0;
    int DialogStageId = 0;
};

struct ModelTrigger_Dialog_OptionConfirmed : ModelTriggerOf<TriggerType::Dialog_OptionConfirmed> {
    int DialogOptionId = 0;
};

struct ModelTrigger_Dialog_StageFinished : ModelTriggerOf<TriggerType::Dialog_StageFinished> {
    int DialogStageId = 0;
};

// Existing files have this kind under the code of its neighbour, and the legacy kind under this one's.
struct ModelTrigger_Player_NearUnit
    : ModelTriggerOf<TriggerType::Player_NearUnit, TriggerType::Player_NearSectorTarget> {
    // GetType reports Player_NearSectorTarget here, just as ModelTrigger_Player_NearSectorTarget
    // does, though that one holds an optional target and this one a unit. A cast chosen by GetType
    // alone can therefore pick the wrong struct.
    float Distance = 200;
    ModelUnit* TargetUnit = nullptr;
};

// Has the same Code as ModelTrigger_Player_NearUnit, so listing it in ModelTriggerKinds would
// leave two candidates for one code. It reports Player_NearUnit, which no listed kind does.
struct ModelTrigger_LegacyPlayerWithinDistOfUnit : ModelTriggerOf<TriggerType::Player_NearUnit> {
    float Distance = 200;
    ModelUnit* TargetUnit = nullptr;
};

// Every kind of condition that a file can hold, each once, found by the code it is read under. The legacy
// within-distance kind is not among them: files hold its code for the near-unit kind, and it is never read.
using ModelTriggerKinds = ModelKindList<
    ModelTrigger_Always, ModelTrigger_Scenario_TimeElapsed, ModelTrigger_Scenario_TimeSinceDialogShown,
    ModelTrigger_Scenario_AllowDialog, ModelTrigger_Player_InSector, ModelTrigger_Player_HasMissileLock,
    ModelTrigger_Player_NearSectorTarget, ModelTrigger_Player_IsPilotting, ModelTrigger_Player_DockedAtUnit,
    ModelTrigger_Player_TimePilotting, ModelTrigger_Player_CurrentHudTarget, ModelTrigger_Player_NoHostileFactions,
    ModelTrigger_Player_HasOpenedMessage, ModelTrigger_Fleet_InSector, ModelTrigger_Fleet_InState,
    ModelTrigger_Fleet_HostileTargets, ModelTrigger_Fleet_DestroyedOrNoPilots, ModelTrigger_Unit_ReceivedDamage,
    ModelTrigger_Unit_TotalDamageReceivedd, ModelTrigger_Unit_NearSectorTarget, ModelTrigger_Unit_HasCargo,
    ModelTrigger_Units_Destroyed, ModelTrigger_Dialog_MessageConfirmed, ModelTrigger_Dialog_NumTimesStageShown,
    ModelTrigger_Dialog_OptionConfirmed, ModelTrigger_Dialog_StageFinished, ModelTrigger_Player_NearUnit>;

namespace TriggerUtils {

// Goes by the code a kind is read under, not by what GetType reports: Player_NearUnit gives a
// ModelTrigger_Player_NearUnit, but passing that object's GetType back in gives a
// ModelTrigger_Player_NearSectorTarget. The caller owns the result.
std::unique_ptr<ModelTrigger> CreateModelTrigger(TriggerType type);  // throws for a code with no record

}  // namespace TriggerUtils
