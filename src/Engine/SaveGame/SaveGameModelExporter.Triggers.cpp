/*
 * Saves trigger groups with their conditions and actions in two rounds. The first makes a record
 * for each group and enters it in the table by id; the second fills in the conditions and actions.
 * TriggerRecords::Save is handed the exporter, so by then a lookup through GetModelTriggerGroup
 * finds any saved group, even one later in the list.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/TriggerRecords.h"
#include "Engine/Triggers/EngineAction.h"
#include "Engine/Triggers/TriggerBase.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Log.h"

// Null for no group, and for one that was skipped or not yet entered in the table.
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
        // Throws if two groups share an id. The table keeps the record's address, which holds
        // because adding to the end of a deque does not move its elements.
        Add(savedGame.TriggerGroups, triggerGroupsById, std::move(record));
    }
    for (ModelTriggerGroup& record : savedGame.TriggerGroups) {
        // The record knows its group only by id, so the live object is fetched again; if it is not
        // found, the record stays without conditions and actions.
        const Ref<TriggerGroup> group = engine->GetTriggerGroupById(record.Id);
        if (!group) continue;
        for (const Ref<TriggerBase>& condition : group->GetTriggers()) {
            // Caught for each condition by itself: if the second of three throws, it is logged and
            // the first and third are saved.
            try {
                std::unique_ptr<ModelTrigger> saved = TriggerUtils::CreateModelTrigger(condition->GetType());
                TriggerRecords::Save(*this, *condition, *saved);
                // Added only after Save has returned, so a half-filled record never enters the
                // list.
                record.Triggers.push_back(std::move(saved));
            } catch (const std::exception&) {
                Log::Error("Could not export trigger for trigger group {0}", record.Id);
            }
        }
        for (const Ref<EngineAction>& action : group->GetActions()) {
            try {
                std::unique_ptr<ModelAction> saved = ActionUtils::CreateModelAction(action->GetType());
                TriggerRecords::Save(*this, *action, *saved);
                record.Actions.push_back(std::move(saved));
            } catch (const std::exception&) {
                Log::Error("Could not export action for trigger group {0}", record.Id);
            }
        }
    }
}
