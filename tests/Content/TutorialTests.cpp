// The tutorials: each one that the scenario lists offer ends, as lost, when the cadet's ship is.

#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"

namespace {

std::vector<Ref<ScenarioInfo>> ListedTutorials() {
    const Ref<SceneObject> screen = Content::LoadTemplate("UI/Screens/ScenariosUI");
    std::vector<Ref<ScenarioInfo>> tutorials =
        screen->GetComponentInChildren<ScenarioItemListUI>(Inactive::Include)->VisibleScenarios;
    std::erase_if(tutorials, [](const Ref<ScenarioInfo>& info) { return !info->IsTutorial; });
    return tutorials;
}

}  // namespace

class Tutorials : public BootedTest {};

TEST_F(Tutorials, EachIsLostWithTheCadetsShip) {
    const std::vector<Ref<ScenarioInfo>> tutorials = ListedTutorials();
    ASSERT_EQ(tutorials.size(), 6u);
    for (const Ref<ScenarioInfo>& tutorial : tutorials) {
        SCOPED_TRACE(tutorial->Title);
        StartShippedScenario(tutorial);
        StepSeconds(1);
        Engine().GetPlayerUnit()->GetDestructable()->KillAnonymously();
        EXPECT_TRUE(StepUntil([] { return CurrentWorld().GetObjectiveState() >= ScenarioState::Complete; }, 15));
        EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
    }
}
