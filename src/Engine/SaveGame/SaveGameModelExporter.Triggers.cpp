#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Log.h"

ModelTriggerGroup* SaveGameModelExporter::GetModelTriggerGroup(Ref<TriggerGroup> group) const {
    if (!group) return nullptr;
    ModelTriggerGroup* const* found = triggerGroupsById.Find(group->UniqueId);
    return found ? *found : nullptr;
}

void SaveGameModelExporter::ExportTriggerGroups() {
    for (const Ref<TriggerGroup>& group : engine->GetTriggerGroups()) {
        if (!group || group->GetObject().IsBeingDestroyed()) continue;
        ModelTriggerGroup record;
        record.Id = group->UniqueId;
        record.EvaluateFrequency = group->EvaluateFrequency;
        record.FireAndDisable = group->FireAndDisable;
        record.IsActive = group->GetObject().IsActiveSelf();
        record.NextEvaluationTime = group->GetNextEvaluationTime();
        record.FireCount = group->GetFireCount();
        record.MaxFireCount = group->GetMaxFireCount();
        record.MaxFiredAction = group->MaxFiredAction;
        Add(savedGame.TriggerGroups, triggerGroupsById, std::move(record));
    }
    for (ModelTriggerGroup& record : savedGame.TriggerGroups) {
        const Ref<TriggerGroup> group = engine->GetTriggerGroupById(record.Id);
        if (!group) continue;
        for (const Ref<TriggerBase>& condition : group->GetTriggers()) {
            try {
                std::unique_ptr<ModelTrigger> saved = TriggerUtils::CreateModelTrigger(condition->GetType());
                saved->Invert = condition->Invert;
                if (auto* pilotting = dynamic_cast<ModelTrigger_Player_IsPilotting*>(saved.get()))
                    pilotting->WaitForHud = condition.As<Trigger_Player_IsPilotting>()->WaitForHud;
                else if (auto* target = dynamic_cast<ModelTrigger_Player_CurrentHudTarget*>(saved.get()))
                    target->TargetUnit = GetModelUnit(condition.As<Trigger_Player_CurrentHudTarget>()->Target);
                else if (auto* elapsed = dynamic_cast<ModelTrigger_Scenario_TimeElapsed*>(saved.get()))
                    elapsed->Time = condition.As<Trigger_Scenario_TimeElapsed>()->Time;
                record.Triggers.push_back(std::move(saved));
            } catch (const std::exception&) {
                Log::Error("Could not export trigger for trigger group {0}", record.Id);
            }
        }
        for (const Ref<EngineAction>& action : group->GetActions()) {
            try {
                std::unique_ptr<ModelAction> saved = ActionUtils::CreateModelAction(action->GetType());
                if (auto* message = dynamic_cast<ModelAction_Player_NewMessageSimple*>(saved.get())) {
                    const auto& engineMessage = *action.As<Action_Player_NewMessageSimple>();
                    message->Notifications = engineMessage.Notifications;
                    message->From = engineMessage.From;
                    message->To = engineMessage.To;
                    message->Subject = engineMessage.Subject;
                    message->Message = engineMessage.Message;
                } else if (auto* activate = dynamic_cast<ModelAction_Mission_Activate*>(saved.get())) {
                    activate->Mission = GetModelMission(action.As<Action_Mission_Activate>()->mission);
                } else if (auto* change = dynamic_cast<ModelAction_Mission_ChangeStage*>(saved.get())) {
                    const auto& engineChange = *action.As<Action_Mission_ChangeStage>();
                    if (ModelMission* mission = GetModelMission(engineChange.mission)) {
                        const auto& stages = engineChange.mission->Stages;
                        const auto found = std::ranges::find(stages, engineChange.Stage);
                        const size_t index = static_cast<size_t>(found - stages.begin());
                        if (found != stages.end() && index < mission->Stages.size())
                            change->Stage = &mission->Stages[index];
                    }
                } else if (auto* objectives = dynamic_cast<ModelAction_Mission_ActivateObjective*>(saved.get())) {
                    const auto& engineObjectives = *action.As<Action_Mission_ActivateObjective>();
                    for (const Ref<MissionObjective>& objective : engineObjectives.Objectives)
                        if (ModelMissionObjective* entry = GetModelMissionObjective(objective))
                            objectives->Objectives.push_back(entry);
                    if (ModelMissionObjective* single = GetModelMissionObjective(engineObjectives.Objective))
                        objectives->Objectives.push_back(single);
                } else if (auto* complete = dynamic_cast<ModelAction_Mission_CompleteObjective*>(saved.get())) {
                    const auto& engineComplete = *action.As<Action_Mission_CompleteObjective>();
                    complete->MissionObjective = GetModelMissionObjective(engineComplete.Objective);
                    complete->Success = engineComplete.Success;
                } else if (auto* groupAction = dynamic_cast<ModelAction_TriggerGroup_Activate*>(saved.get())) {
                    groupAction->TriggerGroup = GetModelTriggerGroup(action.As<Action_TriggerGroup_Activate>()->Target);
                }
                record.Actions.push_back(std::move(saved));
            } catch (const std::exception&) {
                Log::Error("Could not export action for trigger group {0}", record.Id);
            }
        }
    }
}
