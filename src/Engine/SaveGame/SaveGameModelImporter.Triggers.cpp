/*
 * Rebuilds trigger groups in two passes over the same records. The first creates each group with
 * its state and counters and initialises it; the second attaches the conditions and actions
 * through TriggerRecords. A kind that cannot be loaded costs only a warning, and the rest of its
 * group still comes back.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Common/Enum.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/SaveGame/TriggerRecords.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

// The shortest interval a group may have between evaluations. A saved 0.05 is raised to 0.2 with a
// warning, while 0.2 itself passes unchanged.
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
    // Starts only when all groups exist, so a condition or action can refer to a group that stands
    // later in the file.
    for (const ModelTriggerGroup& record : savedGame->TriggerGroups) {
        const Ref<TriggerGroup> group = engine->GetTriggerGroupById(record.Id);
        if (!group) continue;
        SceneObject& object = group->GetObject();
        // The loader puts each condition on the group's own scene object, which is why that object
        // is passed along.
        for (const auto& saved : record.Triggers) {
            if (!TriggerRecords::Load(*this, *saved, object))
                Log::Warning("Trigger group {0}: a saved condition of kind {1} is not rebuilt and is left out",
                             record.Id, EnumName(saved->GetType()));
        }
        // Has to follow the loop above, since the conditions are not on the object before then.
        group->FindTriggers();
        for (const auto& saved : record.Actions) {
            if (!TriggerRecords::Load(*this, *saved, object)) {
                Log::Warning("Trigger group {0}: a saved action of kind {1} is not rebuilt and is left out", record.Id,
                             EnumName(saved->GetType()));
            }
        }
    }
}
