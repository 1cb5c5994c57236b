// The tutorials: each one that the scenario lists offer ends, as lost, when the cadet's ship is, and a lesson whose
// target is shot down before its turn still ends, as won.

#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Label.h"
#include "Support/BootedTest.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/UnitInfoUI.h"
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

class Tutorials : public BootedTest {
protected:
    void Start(const std::string& scene) {
        const std::vector<Ref<ScenarioInfo>> tutorials = ListedTutorials();
        const auto tutorial =
            std::ranges::find_if(tutorials, [&](const auto& info) { return info->TargetSceneName == scene; });
        ASSERT_NE(tutorial, tutorials.end()) << scene;
        StartShippedScenario(*tutorial);
        ASSERT_TRUE(StepUntil([] { return !Engine().GetMissions().empty(); }, 20)) << "the lesson never began";
    }
    static Unit& Named(const std::string& name) {
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>(Inactive::Include))
            if (unit->GetObject().GetName() == name) return *unit;
        throw std::runtime_error("no unit " + name);
    }
    bool Won() {
        return StepUntil([] { return CurrentWorld().GetObjectiveState() >= ScenarioState::Complete; }, 15) &&
               CurrentWorld().GetScenarioSuccess();
    }
};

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

// A cadet who opens the throttle and only reads flies past the range station's hull, and still arrives: the first
// lesson does not end with the trainer pressed against the station while it turns.
TEST_F(Tutorials, FullThrottleWithoutSteeringPassesTheRangeStation) {
    Start("Tutorials/Flying");
    Unit& trainer = *Engine().GetPlayerUnit();
    Unit& station = Named("Range Station");
    trainer.GetComponents()->SetEngineThrottle(1);
    float nearest = MaxFloat;
    for (int second = 0; second < 40; ++second) {
        StepSeconds(1);
        nearest = std::min(nearest, Distance(trainer.GetSectorPosition(), station.GetSectorPosition()));
    }
    EXPECT_GT(nearest, station.Radius + trainer.Radius + 100);
    for (const Ref<MissionObjective>& objective : Engine().GetMissions().front()->Objectives) {
        if (objective->Title == "Fly to the range station") {
            EXPECT_TRUE(objective->IsComplete);
        }
    }
}

// An eager cadet shoots first: the practice drone before reaching the range station, the decoy before docking.
TEST_F(Tutorials, ATargetShotDownBeforeItsTurnStillEndsTheLesson) {
    Start("Tutorials/Flying");
    Named("Practice Drone").GetDestructable()->KillUnitAsPlayer();
    EXPECT_TRUE(Won());

    Start("Tutorials/Combat");
    Named("Decoy").GetDestructable()->KillUnitAsPlayer();
    StepSeconds(2);
    Unit& drone = Named("Live Drone");
    ASSERT_TRUE(drone.GetObject().IsActive());
    drone.GetDestructable()->KillUnitAsPlayer();
    StepSeconds(1);
    ASSERT_TRUE(Engine().GetPlayerUnit()->GetComponents()->TryDockInUnit(Named("Armoury")));
    EXPECT_TRUE(Won());
}

// The third lesson speaks of the gate to Orison, and the gate it means is called so when targeted.
TEST_F(Tutorials, TheGateToOrisonIsCalledSoWhenTargeted) {
    Start("Tutorials/Wormholes");
    HudScreen& hud = *HudScreen::Instance();
    hud.SetCurrentTarget(Named("Gate to Orison"));
    StepSeconds(2);
    const Label& name =
        hud.TargetInfoUI->JumpGateNameLabel ? *hud.TargetInfoUI->JumpGateNameLabel : *hud.TargetInfoUI->NameLabel;
    EXPECT_EQ(name.GetText(), "Gate to Orison");
}
