// The story scenarios: each one the scenarios screen lists starts, can be won by clearing its enemies and lost with
// the player's ship, and unlocks the next.

#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"

namespace {

std::vector<Ref<ScenarioInfo>> ListedStories() {
    const Ref<SceneObject> screen = Content::LoadTemplate("UI/Screens/ScenariosUI");
    std::vector<Ref<ScenarioInfo>> stories = screen->GetComponentInChildren<ScenarioItemListUI>(Inactive::Include)->VisibleScenarios;
    std::erase_if(stories, [](const Ref<ScenarioInfo>& info) { return info->IsTutorial; });
    return stories;
}

std::vector<Ref<Unit>> HostileShips() {
    const EngineKVO& engine = *EngineKVO::Instance();
    std::vector<Ref<Unit>> hostile;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        if (faction == engine.GetLocalFaction() || faction->GetNeutralityWith(engine.GetLocalFaction()) != Neutrality::Hostile) continue;
        for (const Ref<Unit>& unit : faction->GetUnits())
            if (unit->IsValidAndNotDestroyed() && UnitExtensions::IsStationOrShip(*unit)) hostile.push_back(unit);
    }
    return hostile;
}

}  // namespace

class StoryScenarios : public BootedTest {
protected:
    void Start(const Ref<ScenarioInfo>& story) {
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = story;
        request->CustomSeed = 1;
        StartScenario(request);
        ASSERT_EQ(CurrentWorld().scenarioInfo, story) << story->Title;
        SkipIntro();
        ASSERT_TRUE(StepUntil([] { return CurrentWorld().GetObjectiveState() == ScenarioState::Playing; })) << story->Title;
        StepSeconds(1);
    }
    bool Ends() { return StepUntil([] { return CurrentWorld().GetObjectiveState() >= ScenarioState::Complete; }, 15); }
};

TEST_F(StoryScenarios, FourEachUnlockedByTheOneBefore) {
    const std::vector<Ref<ScenarioInfo>> stories = ListedStories();
    ASSERT_GE(stories.size(), 4u);
    EXPECT_TRUE(stories.front()->Prereqs.empty());
    for (size_t i = 1; i < stories.size(); ++i) {
        ASSERT_EQ(stories[i]->Prereqs.size(), 1u) << stories[i]->Title;
        EXPECT_EQ(stories[i]->Prereqs[0], stories[i - 1]) << stories[i]->Title;
        EXPECT_FALSE(stories[i]->GetIsUnlocked()) << stories[i]->Title;
    }
}

// Won the way a player wins them: the player's side destroys every enemy ship, which also completes each step
// that waits on a place the enemies guard.
TEST_F(StoryScenarios, EachIsWonByClearingItsEnemies) {
    for (const Ref<ScenarioInfo>& story : ListedStories()) {
        Start(story);
        if (const Ref<Unit> post = [] {
                for (const Ref<Unit>& unit : Engine().GetLocalFaction()->GetUnits())
                    if (UnitExtensions::IsStation(*unit)) return unit;
                return Ref<Unit>();
            }())
            Engine().GetPlayerUnit()->GetObject().SetPosition(post->GetObject().GetPosition() + Vector3(0, 0, -300));
        StepSeconds(2);
        for (const Ref<Unit>& unit : HostileShips()) unit->GetDestructable()->KillUnitAsPlayer();
        ASSERT_TRUE(Ends()) << story->Title;
        EXPECT_TRUE(CurrentWorld().GetScenarioSuccess()) << story->Title;
        EXPECT_TRUE(story->IsCompleted()) << story->Title;
    }
    for (const Ref<ScenarioInfo>& story : ListedStories()) EXPECT_TRUE(story->GetIsUnlocked()) << story->Title;
}

TEST_F(StoryScenarios, EachIsLostWithThePlayersShip) {
    for (const Ref<ScenarioInfo>& story : ListedStories()) {
        Start(story);
        const std::vector<Ref<Unit>> hostile = HostileShips();
        ASSERT_FALSE(hostile.empty()) << story->Title;
        Engine().GetPlayerUnit()->GetDestructable()->KillUnitAsFaction(hostile.front()->GetFaction());
        ASSERT_TRUE(Ends()) << story->Title;
        EXPECT_FALSE(CurrentWorld().GetScenarioSuccess()) << story->Title;
    }
}

// The grain road is lost with its freighter, and Kestrel Reach when the pickets outlast fifteen minutes.
TEST_F(StoryScenarios, TheFreighterAndTheClockLoseTheirStories) {
    const std::vector<Ref<ScenarioInfo>> stories = ListedStories();
    Start(stories[1]);
    for (const Ref<Unit>& unit : std::vector(Engine().GetLocalFaction()->GetUnits()))
        if (unit != Engine().GetPlayerUnit() && !UnitExtensions::IsStation(*unit)) unit->GetDestructable()->KillUnitAsFaction(HostileShips().front()->GetFaction());
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());

    Start(stories[0]);
    Engine().GetPlayerUnit()->GetObject().SetPosition(Vector3(0, 0, 2200));
    StepSeconds(2);
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    for (const Ref<Unit>& unit : HostileShips()) unit->GetDestructable()->IsInvulnerable = true;  // a fight nobody wins
    FastForward(910);
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
    EXPECT_TRUE(Engine().GetPlayerUnit()->IsValidAndNotDestroyed());
}
