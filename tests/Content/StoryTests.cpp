// The story scenarios: each one the scenarios screen lists starts, can be played through to its win and lost with
// the player's ship, and unlocks the next.

#include <map>
#include <set>

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WinScenario.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/BootedTest.h"
#include "UI/Screens/EndGame/UIWinScreen.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/MainMenu/MainMenuScreen.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"
#include "drive/Driver.h"

namespace {

std::vector<Ref<ScenarioInfo>> ListedStories() {
    const Ref<SceneObject> screen = Content::LoadTemplate("UI/Screens/ScenariosUI");
    std::vector<Ref<ScenarioInfo>> stories =
        screen->GetComponentInChildren<ScenarioItemListUI>(Inactive::Include)->VisibleScenarios;
    std::erase_if(stories, [](const Ref<ScenarioInfo>& info) { return info->IsTutorial; });
    return stories;
}

// All but the epilogue, which is watched and has nothing to win or lose.
std::vector<Ref<ScenarioInfo>> PlayedStories() {
    std::vector<Ref<ScenarioInfo>> stories = ListedStories();
    std::erase_if(stories, [](const Ref<ScenarioInfo>& info) { return info->TargetSceneName == "Story/Epilogue"; });
    return stories;
}

}  // namespace

class StoryScenarios : public BootedTest {
protected:
    void Start(const Ref<ScenarioInfo>& story) {
        StartShippedScenario(story);
        StepSeconds(1);
    }
    bool Ends() {
        return StepUntil([] { return CurrentWorld().GetObjectiveState() >= ScenarioState::Complete; }, 15);
    }
};

TEST_F(StoryScenarios, FourAndAnEpilogueEachUnlockedByTheOneBefore) {
    const std::vector<Ref<ScenarioInfo>> stories = ListedStories();
    ASSERT_GE(PlayedStories().size(), 4u);
    EXPECT_EQ(stories.back()->TargetSceneName, "Story/Epilogue");
    EXPECT_TRUE(stories.front()->Prereqs.empty());
    for (size_t i = 1; i < stories.size(); ++i) {
        ASSERT_EQ(stories[i]->Prereqs.size(), 1u) << stories[i]->Title;
        EXPECT_EQ(stories[i]->Prereqs[0], stories[i - 1]) << stories[i]->Title;
        EXPECT_FALSE(stories[i]->GetIsUnlocked()) << stories[i]->Title;
    }
}

// Played through in god mode: whatever place the story waits for, the player is put beside it, and whatever ships it
// waits to see destroyed are destroyed by the player. Each step has to lead to the next for the story to end.
TEST_F(StoryScenarios, EachIsWonByPlayingItsStepsInTurn) {
    for (const Ref<ScenarioInfo>& story : PlayedStories()) {
        Start(story);
        for (int step = 0; step < 30 && CurrentWorld().GetObjectiveState() < ScenarioState::Completing; ++step) {
            bool waitsOnAPlaceOrShips = false;
            for (const Ref<TriggerGroup>& group : Scenes::FindComponents<TriggerGroup>()) {
                if (const Ref<Trigger_Player_NearUnit> near =
                        group->GetObject().GetComponent<Trigger_Player_NearUnit>();
                    near && near->TargetUnit) {
                    Engine().GetPlayerUnit()->GetObject().SetLocalPosition(
                        near->TargetUnit->GetObject().GetLocalPosition() + Vector3(0, 0, -near->Distance / 2));
                    waitsOnAPlaceOrShips = true;
                }
                // A ship that the story waits for at a place flies there by itself once its group is live.
                if (const Ref<Trigger_Unit_NearSectorTarget> near =
                        group->GetObject().GetComponent<Trigger_Unit_NearSectorTarget>();
                    near && near->Unit1 && near->Unit2 && group->GetObject().IsActive()) {
                    near->Unit1->GetObject().SetLocalPosition(near->Unit2->GetObject().GetLocalPosition() +
                                                              Vector3(0, 0, -near->Distance / 2));
                    waitsOnAPlaceOrShips = true;
                }
                if (const Ref<Trigger_Units_Destroyed> destroyed =
                        group->GetObject().GetComponent<Trigger_Units_Destroyed>()) {
                    for (const Ref<Unit>& unit : destroyed->Units) {
                        if (!unit->IsValidAndNotDestroyed() || unit->GetFaction() == Engine().GetLocalFaction())
                            continue;
                        unit->GetDestructable()->KillUnitAsPlayer();
                        waitsOnAPlaceOrShips = true;
                    }
                }
            }
            if (!waitsOnAPlaceOrShips)  // a count of kills, as on the trade route: the player's side clears the sector
                for (const Ref<Unit>& unit : HostileShipsAndStations()) unit->GetDestructable()->KillUnitAsPlayer();
            StepSeconds(1);
        }
        ASSERT_TRUE(Ends()) << story->Title;
        EXPECT_TRUE(CurrentWorld().GetScenarioSuccess()) << story->Title;
        EXPECT_TRUE(story->IsCompleted()) << story->Title;
        EXPECT_TRUE(Engine().GetPlayerUnit()->IsValidAndNotDestroyed()) << story->Title;
    }
    for (const Ref<ScenarioInfo>& story : ListedStories())
        EXPECT_TRUE(story->GetIsUnlocked()) << story->Title;  // the epilogue too
}

TEST_F(StoryScenarios, EachIsLostWithThePlayersShip) {
    for (const Ref<ScenarioInfo>& story : PlayedStories()) {
        Start(story);
        const std::vector<Ref<Unit>> hostile = HostileShipsAndStations();
        ASSERT_FALSE(hostile.empty()) << story->Title;
        Engine().GetPlayerUnit()->GetDestructable()->KillUnitAsFaction(hostile.front()->GetFaction());
        ASSERT_TRUE(Ends()) << story->Title;
        EXPECT_FALSE(CurrentWorld().GetScenarioSuccess()) << story->Title;
    }
}

// The first raid on the grain road comes at the player by itself, as the freighter's captain says it does.
TEST_F(StoryScenarios, TheFirstRaidersOnTheGrainRoadComeInUnsought) {
    Start(PlayedStories()[1]);
    const auto nearestRaider = [] {
        float nearest = MaxFloat;
        for (const Ref<Unit>& unit : HostileShipsAndStations())
            nearest =
                std::min(nearest, Distance(unit->GetSectorPosition(), Engine().GetPlayerUnit()->GetSectorPosition()));
        return nearest;
    };
    const float atFirst = nearestRaider();
    float closest = atFirst;
    for (int step = 0; step < 12; ++step) {
        FastForward(5);
        closest = std::min(closest, nearestRaider());
    }
    EXPECT_LT(closest, atFirst / 2) << atFirst;
}

// Five raiders down opens the grain road, as the captain then says, even when they fall before the road was scouted:
// the player who goes straight for the toll beacon, or downs all five at once, is not left waiting on the mile beacon.
TEST_F(StoryScenarios, TheGrainRoadIsWonWithFiveRaidersDownBeforeItsRoadIsScouted) {
    Start(PlayedStories()[1]);
    for (const Ref<Unit>& unit : HostileShipsAndStations()) unit->GetDestructable()->KillUnitAsPlayer();
    ASSERT_TRUE(Ends());
    EXPECT_TRUE(CurrentWorld().GetScenarioSuccess());
}

// The grain road is lost with its freighter, Halvard with its station, and Kestrel Reach after twenty-five minutes.
TEST_F(StoryScenarios, TheFreighterAndTheClockLoseTheirStories) {
    const std::vector<Ref<ScenarioInfo>> stories = PlayedStories();
    Start(stories[1]);
    for (const Ref<Unit>& unit : std::vector(Engine().GetLocalFaction()->GetUnits()))
        if (unit != Engine().GetPlayerUnit() && !UnitExtensions::IsStation(*unit))
            unit->GetDestructable()->KillUnitAsFaction(HostileShipsAndStations().front()->GetFaction());
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());

    Start(stories[2]);
    for (const Ref<Unit>& unit : std::vector(Engine().GetLocalFaction()->GetUnits()))
        if (UnitExtensions::IsStation(*unit))
            unit->GetDestructable()->KillUnitAsFaction(HostileShipsAndStations().front()->GetFaction());
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());

    // The clock fails the objective that the player was given with it, and no step that was never reached.
    Start(stories[0]);
    const auto objective = [](const std::string& title) -> MissionObjective& {
        for (const Ref<MissionObjective>& each : Scenes::FindComponents<MissionObjective>(Inactive::Include))
            if (each->Title == title) return *each;
        throw std::runtime_error("no " + title);
    };
    MissionObjective& clock = objective("Report back within twenty-five minutes");
    MissionObjective& report = objective("Report back to the listening post");
    EXPECT_TRUE(clock.GetObject().IsActive());
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    FastForward(1510);
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
    EXPECT_TRUE(Engine().GetPlayerUnit()->IsValidAndNotDestroyed());
    EXPECT_TRUE(clock.IsComplete);
    EXPECT_FALSE(clock.Success);
    EXPECT_FALSE(report.IsComplete);
    EXPECT_FALSE(report.ShowInJournal);
}

// The grain freighter waits out the first raid, comes up to the mile beacon once the player has passed it, as its
// captain says, and goes on to the toll beacon when the road is open. Lost, it is named as what was lost.
TEST_F(StoryScenarios, TheGrainFreighterFollowsUpTheRoadAsItsCaptainSays) {
    Start(PlayedStories()[1]);
    const auto named = [](const std::string& name) -> Unit& {
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetObject().GetName() == name) return *unit;
        throw std::runtime_error("no " + name);
    };
    Unit& freighter = named("Freighter");
    Unit& mile = named("Mile Beacon");
    Unit& player = *Engine().GetPlayerUnit();
    player.GetDestructable()->IsInvulnerable = true;
    for (const char* raider : {"Raider 1", "Raider 2"}) named(raider).GetDestructable()->KillUnitAsPlayer();
    StepSeconds(1);
    player.GetObject().SetLocalPosition(mile.GetObject().GetLocalPosition() + Vector3(0, 0, 300));
    ASSERT_TRUE(StepUntil([] { return Driver::IsVisible("I'm coming up to it"); }, 5));
    // The order it is given is one the world knows, as a saved or reported order must be.
    const Ref<Fleet> convoy = freighter.GetComponents()->GetPilotNpc()->GetFleet();
    ASSERT_TRUE(convoy && convoy->GetActiveOrder());
    const Ref<FleetOrder> order = convoy->GetActiveOrder()->GetFleetOrder();
    EXPECT_GE(order->UniqueId, 0);
    EXPECT_EQ(Engine().GetFleetOrderById(order->UniqueId), order);
    const float atFirst = Distance(freighter.GetSectorPosition(), mile.GetSectorPosition());
    FastForward(150);
    EXPECT_LT(Distance(freighter.GetSectorPosition(), mile.GetSectorPosition()), std::min(atFirst / 4, 1000.f));

    freighter.GetDestructable()->KillUnitAsFaction(named("Raider 3").GetFaction());
    EXPECT_TRUE(StepUntil([] { return Driver::IsVisible("Keep the grain freighter flying"); }, 5));
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
}

// While the briefing is on screen, from 4:3 to 16:9, neither wingman it tells the player to tap sits under its panel:
// both are in view, clear of the panel's column, or below it.
TEST_F(StoryScenarios, BothWingmenStayInSightBesideTheBriefing) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        Screen::SetSize(width, height);
        for (int story : {2, 3}) {
            Start(PlayedStories()[story]);
            SCOPED_TRACE(Format("{0} at {1}x{2}", PlayedStories()[story]->Title, width, height));
            HudScreen& hud = *HudScreen::Instance();
            const Ref<SceneObject> chatter = hud.GetObject().FindDescendant("Chatter");
            ASSERT_TRUE(chatter);
            const Ref<SceneObject> panel = chatter->FindDescendant("Speech");
            ASSERT_TRUE(panel);
            ASSERT_TRUE(StepUntil([&] { return panel->IsActive(); }, 5));
            StepSeconds(5);  // for the HUD's scans to show what lies ahead
            WidgetRect::RefreshLayout();
            const Rect briefing = WidgetRect::Of(*panel).GetScreenRect();
            const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            HudTargetController& brackets = *hud.hudTargetController;
            std::vector<std::pair<std::string, Rect>> shown;
            for (int index = 0; index < brackets.GetActiveTargetsCount(); ++index) {
                const Ref<HudTargetUI> bracket = brackets.GetActiveTarget(index);
                if (bracket->GetObject().IsActive())
                    shown.emplace_back(bracket->GetUnit()->GetObject().GetName(),
                                       WidgetRect::Of(*bracket).GetScreenRect());
            }
            for (const char* name : {"Wing 1", "Wing 2"}) {
                const auto found = std::ranges::find(shown, name, &std::pair<std::string, Rect>::first);
                ASSERT_NE(found, shown.end()) << name;
                const Rect& seen = found->second;
                // Nor under another's bracket, which the current target's frame outgrows by about its own size.
                const Rect reach{seen.x - seen.width, seen.y - seen.height, 3 * seen.width, 3 * seen.height};
                for (const auto& [other, area] : shown) {
                    if (other != name) {
                        EXPECT_FALSE(area.Overlaps(reach)) << name << " under " << other;
                    }
                }
                // The notices above the panel push it down as they come and go, so what lies in its column in the
                // upper half of the view is hidden by it at some time.
                const bool besideIt = seen.GetMax().x < briefing.x;
                const bool belowIt = seen.GetMax().y < std::min(briefing.y, screen.height / 2);
                EXPECT_TRUE(besideIt || belowIt) << name;
                EXPECT_TRUE(screen.Contains(seen.GetCentre())) << name;
            }
        }
    }
}

// Halvard Relief and Vantor's Rest brief the player to tap a wingman and press Orders, then New order and Follow me:
// the wingmen wait in view ahead, and that is how they are given the order.
TEST_F(StoryScenarios, AWingmanIsGivenFollowMeAsTheBriefingSays) {
    Driver driver{application};
    for (int story : {2, 3}) {
        Start(PlayedStories()[story]);
        SCOPED_TRACE(PlayedStories()[story]->Title);
        Unit* wingman = nullptr;
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetObject().GetName() == "Wing 1") wingman = &*unit;
        ASSERT_TRUE(wingman);
        HudScreen& hud = *HudScreen::Instance();
        const auto bracket = [&]() -> std::optional<Vector2> {
            HudTargetController& brackets = *hud.hudTargetController;
            for (int index = 0; index < brackets.GetActiveTargetsCount(); ++index) {
                const Ref<HudTargetUI> shown = brackets.GetActiveTarget(index);
                if (shown->GetUnit() != *wingman || !shown->GetObject().IsActive()) continue;
                const Vector2 pixel = WidgetRect::Of(*shown).GetScreenPosition();
                return Vector2{pixel.x, static_cast<float>(Screen::GetHeight()) - pixel.y};
            }
            return std::nullopt;
        };
        ASSERT_TRUE(StepUntil([&] { return bracket().has_value(); }, 5));
        driver.Tap(*bracket(), MouseButton::Right);
        ASSERT_EQ(hud.GetCurrentTarget(), *wingman);
        driver.Tap("Orders");
        driver.Tap("New order");
        driver.Tap("Follow me");
        const Ref<Fleet> fleet = wingman->GetComponents()->GetPilotNpc()->GetFleet();
        ASSERT_TRUE(fleet);
        StepFrames();
        const Ref<FleetOrder> order = fleet->GetActiveOrder() ? fleet->GetActiveOrder()->GetFleetOrder() : nullptr;
        const auto follow = order.As<MoveToOrder>();
        ASSERT_TRUE(follow);
        ASSERT_TRUE(follow->Target);
        EXPECT_EQ(follow->Target->TargetUnit, Engine().GetPlayerUnit());
    }
}

// The relief barge stays where it waits until the blockade falls, as its pilot says, then follows the player in to
// Halvard Station, and the story is won only when both are there. Lost, it loses the story.
TEST_F(StoryScenarios, TheReliefBargeFollowsInOnceTheBlockadeFalls) {
    const auto named = [](const std::string& name) -> Unit& {
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetObject().GetName() == name) return *unit;
        throw std::runtime_error("no " + name);
    };
    Start(PlayedStories()[2]);
    Unit& barge = named("Barge");
    Unit& station = named("Halvard Station");
    Unit& player = *Engine().GetPlayerUnit();
    player.GetDestructable()->IsInvulnerable = true;
    player.GetObject().SetLocalPosition(barge.GetObject().GetLocalPosition() + Vector3(0, 0, 400));
    ASSERT_TRUE(StepUntil([] { return Driver::IsVisible("Clear it and I'll follow you in"); }, 5));
    const Vector3 waiting = barge.GetSectorPosition();
    FastForward(60);
    EXPECT_LT(Distance(barge.GetSectorPosition(), waiting), 100);

    for (const char* blockader : {"Blockader 1", "Blockader 2", "Blockader 3", "Gunship"})
        named(blockader).GetDestructable()->KillUnitAsPlayer();
    ASSERT_TRUE(StepUntil([] { return Driver::IsVisible("The approach is clear"); }, 5));
    player.GetObject().SetLocalPosition(station.GetObject().GetLocalPosition() + Vector3(0, 0, -700));
    FastForward(20);
    EXPECT_LT(CurrentWorld().GetObjectiveState(), ScenarioState::Completing);
    const float atFirst = Distance(barge.GetSectorPosition(), station.GetSectorPosition());
    ASSERT_TRUE(StepUntil([&] { return Distance(barge.GetSectorPosition(), station.GetSectorPosition()) < 1500; },
                          600));
    ASSERT_GT(atFirst, 3000);
    ASSERT_TRUE(Ends());
    EXPECT_TRUE(CurrentWorld().GetScenarioSuccess());

    Start(PlayedStories()[2]);
    named("Barge").GetDestructable()->KillUnitAsFaction(named("Gunship").GetFaction());
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
}

// A ship's name stands for one ship across the stories: only the courier's own comes back in each.
TEST_F(StoryScenarios, NoShipNameStandsForTwoShips) {
    std::map<std::string, std::set<std::string>> shipsByName;
    for (const Ref<ScenarioInfo>& story : PlayedStories()) {
        Start(story);
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetUnitType() == UnitType::Ship)
                shipsByName[UnitExtensions::GetFriendlyName(*unit, false)].insert(story->Title + ": " +
                                                                                  unit->GetObject().GetName());
    }
    const std::string courier = "Raptor-A class \"Quell's Errand\"";
    for (const auto& [name, ships] : shipsByName)
        EXPECT_EQ(ships.size(), name == courier ? PlayedStories().size() : 1u) << name << ": " << *ships.begin();
}

// Kestrel Reach: the west relay lies west of the post, the east relay east and the far relay straight out beyond it;
// the deadline its row names is the one it keeps, and the keeper calls out the time left.
TEST_F(StoryScenarios, KestrelReachsRelaysLieWhereTheyAreNamedAndItsDeadlineIsCalledOut) {
    const Ref<ScenarioInfo> kestrel = PlayedStories()[0];
    EXPECT_NE(kestrel->Objectives.find("twenty-five minutes"), std::string::npos) << kestrel->Objectives;
    Start(kestrel);
    const auto at = [](const std::string& name) {
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetObject().GetName() == name) return unit->GetSectorPosition();
        ADD_FAILURE() << "no " << name;
        return Vector3{};
    };
    const Vector3 post = at("Listening Post"), west = at("West Relay"), east = at("East Relay"), far = at("Far Relay");
    EXPECT_GT(post.x - west.x, std::abs(west.z - post.z));
    EXPECT_GT(east.x - post.x, std::abs(east.z - post.z));
    EXPECT_GT(far.z - post.z, 2 * std::abs(far.x - post.x));
    EXPECT_GT(far.z, std::max(west.z, east.z));

    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    FastForward(605);
    EXPECT_TRUE(Driver::IsVisible("Fifteen minutes until their relief is due"));
    FastForward(600);
    EXPECT_TRUE(Driver::IsVisible("Five minutes, Mara"));
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
}

// Kestrel Reach's jammer and its pickets are not sighted, nor targeted, before the player has flown out to the far
// relay: the keeper's relays are deaf, and the story is for the player to find them.
TEST_F(StoryScenarios, KestrelReachsJammerIsFoundAtTheFarRelayAndNotBefore) {
    Start(PlayedStories()[0]);
    const auto named = [](const std::string& name) -> Ref<Unit> {
        for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>())
            if (unit->GetObject().GetName() == name) return unit;
        throw std::runtime_error("no " + name);
    };
    FactionIntel& intel = *Engine().GetLocalFaction()->Intel;
    Unit& player = *Engine().GetPlayerUnit();
    player.GetDestructable()->IsInvulnerable = true;
    StepSeconds(6);
    EXPECT_FALSE(HudScreen::Instance()->GetCurrentTarget());
    for (const char* name : {"Jammer", "Picket 1", "Picket 2"})
        EXPECT_FALSE(intel.IsUnitDiscovered(named(name))) << name;

    player.GetObject().SetLocalPosition(named("Far Relay")->GetObject().GetLocalPosition() + Vector3(0, 0, -350));
    EXPECT_TRUE(StepUntil([&] { return intel.IsUnitDiscovered(named("Jammer")); }, 6));
}

// The epilogue is the victory scene: no player, the closing words on screen over a view of the courier's ship, and
// leaving them goes back to the menu.
TEST_F(StoryScenarios, TheEpilogueShowsTheVictoryScreenAndLeavesForTheMenu) {
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = ListedStories().back();
    StartScenario(request);
    ASSERT_TRUE(dynamic_cast<WinScenario*>(&CurrentWorld()));
    StepSeconds(1);
    const Ref<UIWinScreen> screen = Scenes::FindComponent<UIWinScreen>(Inactive::Include);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsCurrentScreen());
    EXPECT_FALSE(Engine().GetPlayerUnit());
    StepSeconds(20);
    EXPECT_TRUE(screen->IsCurrentScreen());
    screen->NavigateBack();
    EXPECT_TRUE(StepUntil(
        [] {
            const Ref<MainMenuScreen> menu = Scenes::FindComponent<MainMenuScreen>();
            return menu && menu->IsCurrentScreen();
        },
        15));
}
