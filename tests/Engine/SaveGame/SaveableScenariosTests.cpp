#include <typeindex>
#include <unordered_set>

#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Triggers/EngineAction.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerBase.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"

namespace {

using SaveableScenarios = BootedTest;

// A save keeps five kinds of condition and six kinds of action; the rest would be lost on loading, and a group left
// with no condition fires at once. So a shipped scene that may be saved scripts with those kinds only, and every
// scene that needs the others (the tutorials' and stories' speech and HUD steps) forbids saving.
TEST_F(SaveableScenarios, ScriptOnlyWithWhatASaveKeeps) {
    const std::unordered_set<std::type_index> kept = {typeid(Trigger_Always),
                                                      typeid(Trigger_Player_IsPilotting),
                                                      typeid(Trigger_Player_CurrentHudTarget),
                                                      typeid(Trigger_Player_NoHostileFactions),
                                                      typeid(Trigger_Scenario_TimeElapsed),
                                                      typeid(Action_Player_NewMessageSimple),
                                                      typeid(Action_Mission_Activate),
                                                      typeid(Action_Mission_ChangeStage),
                                                      typeid(Action_Mission_ActivateObjective),
                                                      typeid(Action_Mission_CompleteObjective),
                                                      typeid(Action_TriggerGroup_Activate)};
    int saveable = 0, scripted = 0;
    for (const std::string& path : Content::List("Scenes")) {
        const Ref<SceneObject> scene = Content::LoadTemplate(path);
        if (!scene->GetComponent<WorldBase>()) continue;
        const Ref<WorldPlayerPermissions> own = scene->GetComponent<WorldPlayerPermissions>();
        const bool allowsSaving = own ? own->AllowSaving : GameSettings::Current().DefaultWorldPermissions->AllowSaving;
        const auto groups = scene->GetComponentsInChildren<TriggerGroup>(Inactive::Include);
        scripted += !groups.empty();
        if (!allowsSaving) continue;
        ++saveable;
        for (const Ref<TriggerGroup>& group : groups) {
            for (const Ref<TriggerBase>& condition : group->GetObject().GetComponents<TriggerBase>()) {
                const TriggerBase& kind = *condition;
                EXPECT_TRUE(kept.contains(typeid(kind)))
                    << path << ": " << group->GetObject().GetName() << " has a condition that a save loses";
            }
            for (const Ref<EngineAction>& action : group->GetObject().GetComponents<EngineAction>()) {
                const EngineAction& kind = *action;
                EXPECT_TRUE(kept.contains(typeid(kind)))
                    << path << ": " << group->GetObject().GetName() << " has an action that a save loses";
            }
        }
    }
    EXPECT_GE(saveable, 3);  // the sandbox, the prepared universe and the skirmish at least
    EXPECT_GE(scripted, 10);
}

}  // namespace
