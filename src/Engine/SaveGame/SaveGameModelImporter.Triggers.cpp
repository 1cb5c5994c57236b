#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Common/Enum.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

constexpr float ShortestEvaluation = 0.2f;  // seconds

}  // namespace

// Only the conditions and actions whose settings the file carries come back; the others are left out.
void SaveGameModelImporter170::ImportTriggerGroups() {
    const Ref<WorldBase> world = engine->GetWorld();
    for (const ModelTriggerGroup& record : savedGame->TriggerGroups) {
        const Ref<TriggerGroup> group =
            NewSceneObject<TriggerGroup>(world ? Ref<SceneObject>(world->GetObject()) : Ref<SceneObject>());
        group->UniqueId = record.Id;
        group->GetObject().SetActive(record.IsActive);
        group->FireAndDisable = record.FireAndDisable;
        group->EvaluateFrequency = Finite(record.EvaluateFrequency, 1);
        if (group->EvaluateFrequency < ShortestEvaluation) {
            Log::Warning(
                "Setting a trigger group evaluation frequency below {0:N2} is not allowed. Specified value: {1}",
                ShortestEvaluation, record.EvaluateFrequency);
            group->EvaluateFrequency = ShortestEvaluation;
        }
        group->SetNextEvaluationTime(Finite(record.NextEvaluationTime));
        group->SetFireCount(record.FireCount);
        group->SetMaxFireCount(record.MaxFireCount);
        group->MaxFiredAction = record.MaxFiredAction;
        group->Init();
    }
    for (const ModelTriggerGroup& record : savedGame->TriggerGroups) {
        const Ref<TriggerGroup> group = engine->GetTriggerGroupById(record.Id);
        if (!group) continue;
        SceneObject& object = group->GetObject();
        for (const auto& saved : record.Triggers) {
            Ref<TriggerBase> condition;
            if (dynamic_cast<const ModelTrigger_Always*>(saved.get())) {
                condition = object.AddComponent<Trigger_Always>();
            } else if (const auto* pilotting = dynamic_cast<const ModelTrigger_Player_IsPilotting*>(saved.get())) {
                const Ref<Trigger_Player_IsPilotting> added = object.AddComponent<Trigger_Player_IsPilotting>();
                added->WaitForHud = pilotting->WaitForHud;
                condition = added;
            } else if (const auto* target = dynamic_cast<const ModelTrigger_Player_CurrentHudTarget*>(saved.get())) {
                const Ref<Trigger_Player_CurrentHudTarget> added =
                    object.AddComponent<Trigger_Player_CurrentHudTarget>();
                added->Target = FindUnit(target->TargetUnit);
                condition = added;
            } else if (dynamic_cast<const ModelTrigger_Player_NoHostileFactions*>(saved.get())) {
                condition = object.AddComponent<Trigger_Player_NoHostileFactions>();
            } else if (const auto* elapsed = dynamic_cast<const ModelTrigger_Scenario_TimeElapsed*>(saved.get())) {
                const Ref<Trigger_Scenario_TimeElapsed> added = object.AddComponent<Trigger_Scenario_TimeElapsed>();
                added->Time = Finite(elapsed->Time);
                condition = added;
            }
            if (condition)
                condition->Invert = saved->Invert;
            else
                Log::Warning("Trigger group {0}: a saved condition of kind {1} is not rebuilt and is left out",
                             record.Id, EnumName(saved->GetType()));
        }
        group->FindTriggers();
        for (const auto& saved : record.Actions) {
            if (const auto* message = dynamic_cast<const ModelAction_Player_NewMessageSimple*>(saved.get())) {
                const Ref<Action_Player_NewMessageSimple> added = object.AddComponent<Action_Player_NewMessageSimple>();
                added->From = message->From;
                added->To = message->To;
                added->Subject = message->Subject;
                added->Message = message->Message;
                added->Notifications = message->Notifications;
            } else if (const auto* activate = dynamic_cast<const ModelAction_Mission_Activate*>(saved.get())) {
                object.AddComponent<Action_Mission_Activate>()->mission =
                    engine->GetMissionById(IdOf(activate->Mission));
            } else if (const auto* change = dynamic_cast<const ModelAction_Mission_ChangeStage*>(saved.get())) {
                const Ref<Action_Mission_ChangeStage> added = object.AddComponent<Action_Mission_ChangeStage>();
                if (change->Stage && change->Stage->Mission) {
                    added->mission = engine->GetMissionById(change->Stage->Mission->Id);
                    const auto& stages = change->Stage->Mission->Stages;
                    const auto found = std::ranges::find_if(
                        stages, [&](const ModelMissionStage& stage) { return &stage == change->Stage; });
                    const size_t index = static_cast<size_t>(found - stages.begin());
                    if (added->mission && found != stages.end() && index < added->mission->Stages.size())
                        added->Stage = added->mission->Stages[index];
                }
            } else if (const auto* objectives =
                           dynamic_cast<const ModelAction_Mission_ActivateObjective*>(saved.get())) {
                const Ref<Action_Mission_ActivateObjective> added =
                    object.AddComponent<Action_Mission_ActivateObjective>();
                for (const ModelMissionObjective* objective : objectives->Objectives)
                    if (const Ref<MissionObjective> found = engine->GetMissionObjectiveByid(IdOf(objective)))
                        added->Objectives.push_back(found);
            } else if (const auto* complete = dynamic_cast<const ModelAction_Mission_CompleteObjective*>(saved.get())) {
                const Ref<Action_Mission_CompleteObjective> added =
                    object.AddComponent<Action_Mission_CompleteObjective>();
                added->Objective = engine->GetMissionObjectiveByid(IdOf(complete->MissionObjective));
                added->Success = complete->Success;
            } else if (const auto* groupAction = dynamic_cast<const ModelAction_TriggerGroup_Activate*>(saved.get())) {
                object.AddComponent<Action_TriggerGroup_Activate>()->Target =
                    engine->GetTriggerGroupById(IdOf(groupAction->TriggerGroup));
            } else {
                Log::Warning("Trigger group {0}: a saved action of kind {1} is not rebuilt and is left out", record.Id,
                             EnumName(saved->GetType()));
            }
        }
    }
}
