/*
 * Runs small trigger scripts in a test world and checks what they leave behind: credits, missions,
 * speech, HUD parts, relations, cargo and messages. A script is YAML that the fixture spawns under
 * the world object, setting up its missions first and its trigger groups second. Some tests then
 * step the world until the groups fire by themselves, while others call Evaluate or Execute on one
 * condition or action, so that no timing comes between. Tests share the fixture's home sector and
 * player ship, and compare changing totals such as credits or inbox size with a value taken just
 * before.
 */
#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/Behaviours/SineAnimations.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Triggers/WorldActions.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Label.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudScreen.h"

// A small scenario script under the world: groups are found and registered as at the start of a new game.
class TriggerScript : public GameTest {
protected:
    // Members are initialised in the order of declaration, so the sector must stay above the ship
    // that is placed in it.
    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());

    TriggerScript() { AddPlayer(ship); }

    // Returns the root of the spawned tree, from which tests look up children by path. A group can
    // fire only once the world is stepped, so a test may still fill in references between this
    // call and the first step.
    Ref<SceneObject> Script(const std::string& yaml) {
        const Ref<SceneObject> root = Spawn(yaml, &CurrentWorld().GetObject());
        // Inactive objects are included because scripts keep missions and later groups switched
        // off until an action turns them on. Without this they would come into play without having
        // been set up.
        for (const Ref<Mission>& mission : root->GetComponentsInChildren<Mission>(Inactive::Include)) {
            mission->OwnerFaction = PlayerFaction();
            mission->Init();
            mission->InitObjectives();
        }
        // Groups come after the missions, so the objectives their actions name are set up before a
        // group can fire. Within a group, the conditions and actions are looked up before Init.
        for (const Ref<TriggerGroup>& group : root->GetComponentsInChildren<TriggerGroup>(Inactive::Include)) {
            group->FindTriggers();
            group->Init();
        }
        return root;
    }
    // The name must be a child of the root, since the result of the search is used without a
    // check.
    static Ref<TriggerGroup> Group(const Ref<SceneObject>& root, const std::string& name) {
        return root->FindChild(name)->GetComponent<TriggerGroup>();
    }
};

// With no limit, five firings in 4.5 seconds fit one a second starting at once, at about 0, 1, 2,
// 3 and 4. Stopping at the half second keeps the count away from the moment of a sixth.
TEST_F(TriggerScript, GroupsFireByTheirLimitsAndWhatTheyDoAfterwards) {
    struct Case {
        std::string settings;
        int firesAfterFiveSeconds;
        bool objectExists, objectActive;
    };
    const std::vector<Case> cases = {
        {"{UniqueId: 1}", 1, false, false},  // the defaults: once, then gone
        {"{UniqueId: 2, FireAndDisable: false, maxFireCount: 0, MaxFiredAction: None}", 5, true, true},
        {"{UniqueId: 3, FireAndDisable: false, maxFireCount: 3, MaxFiredAction: Deactivate}", 3, true, false},
    };
    for (const Case& test : cases) {
        // Taken anew for each case, because the faction keeps the credits that earlier cases paid
        // out.
        const int creditsBefore = PlayerFaction().GetCredits();
        const Ref<SceneObject> root = Script("children:\n  Rule: {TriggerGroup: " + test.settings +
                                             ", Trigger_Always: {}, Action_Player_ChangeCredits: {Quantity: 10}}\n");
        // Fetched before stepping, while the object surely exists. The reference turns false once
        // the group is destroyed, which is how the first case is told from the others.
        const Ref<TriggerGroup> group = Group(root, "Rule");
        StepSeconds(4.5f);
        EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore + 10 * test.firesAfterFiveSeconds) << test.settings;
        EXPECT_EQ(static_cast<bool>(group), test.objectExists) << test.settings;
        if (group) {
            EXPECT_EQ(group->GetObject().IsActiveSelf(), test.objectActive) << test.settings;
        }
        // The unlimited rule of the second case would otherwise go on paying into the third, which
        // expects exactly 3 * 10 credits.
        Destroy(*root);
    }
}

// Two of the three conditions fail at first: the ship is not docked, and the inverted one fails
// because there is no hostile faction. Flipping Invert on both leaves the timer alone to decide.
TEST_F(TriggerScript, EveryConditionIsTestedAndInvertedOnesHold) {
    const Ref<SceneObject> root = Script(R"(
children:
  Rule:
    TriggerGroup: {UniqueId: 7}
    Trigger_Player_DockedAtUnit: {}
    Trigger_Scenario_TimeElapsed: {Time: 2}
    Trigger_Player_NoHostileFactions: {Invert: true}
    Action_Player_ChangeCredits: {Quantity: -500}
)");
    const Ref<TriggerGroup> group = Group(root, "Rule");
    // The name is put together from the id, the first condition and the first action. The other
    // two conditions leave no trace in it.
    EXPECT_EQ(group->GetGameObjectName(), "Trigger_7_Player_DockedAtUnit_then_Player_ChangeCredits");
    EXPECT_EQ(Engine().GetTriggerGroupById(7), group);
    StepFrames();
    // The failing first condition did not stop the clock of the second from starting.
    const auto& timer = *group->GetObject().GetComponent<Trigger_Scenario_TimeElapsed>();
    // The timer's saved form shows its inner state: a flag that it has started, then the scenario
    // time at which it runs out, here two seconds from now. The reads must follow the order of the
    // writes.
    BinaryWriter writer;
    timer.WriteBinary(writer, Engine());
    BinaryReader reader(writer.GetBytes());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_NEAR(reader.ReadDouble(), Engine().ScenarioElapsedTime + 2, 0.1);

    // Not docked, inverted, holds; no hostile faction holds; the group fires once the timer runs out.
    group->GetObject().GetComponent<Trigger_Player_DockedAtUnit>()->Invert = true;
    group->GetObject().GetComponent<Trigger_Player_NoHostileFactions>()->Invert = false;
    const int creditsBefore = PlayerFaction().GetCredits();
    // About one second into a timer of two, so nothing is paid yet. The next step brings the total
    // to about 3.5 seconds, past the timer and with room for the group's next look.
    StepSeconds(1);
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore);
    StepSeconds(2.5f);
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore - 500);
}

// The groups form a chain. Start opens the mission with its first objective and switches on
// Looked, which completes that objective after two seconds, opens the second and switches on
// Flown. The later groups begin inactive so that they cannot act before their turn: the player is
// piloting throughout, so Flown has no other reason to wait.
TEST_F(TriggerScript, ATutorialScriptAdvancesItsObjectivesAndWinsTheScenario) {
    const Ref<SceneObject> root = Script(R"(
children:
  Tutorial:
    active: false
    Mission: {Title: Learn to fly, IsPrimary: true, Objectives: ["@Tutorial/Look", "@Tutorial/Fly"]}
    children:
      Look: {active: false, MissionObjective: {Title: Look around}}
      Fly: {active: false, MissionObjective: {Title: Fly about}}
  Start:
    TriggerGroup: {UniqueId: 20}
    Trigger_Always: {}
    Action_Mission_Activate: {mission: "@Tutorial"}
    Action_Mission_ActivateObjective: {Objectives: ["@Tutorial/Look"]}
    Action_Player_NewMessageSimple: {From: Instructor, Subject: Welcome, Message: Have a look around.}
    Action_TriggerGroup_Activate: {Target: "@Looked:TriggerGroup"}
  Looked:
    active: false
    TriggerGroup: {UniqueId: 21}
    Trigger_Scenario_TimeElapsed: {Time: 2}
    Action_Mission_CompleteObjective: {Objective: "@Tutorial/Look"}
    Action_Mission_ActivateObjective: {Objectives: ["@Tutorial/Fly"]}
    Action_TriggerGroup_Activate: {Target: "@Flown:TriggerGroup"}
  Flown:
    active: false
    TriggerGroup: {UniqueId: 22}
    Trigger_Player_IsPilotting: {WaitForHud: false}
    Action_Mission_CompleteObjective: {Objective: "@Tutorial/Fly"}
)");
    const Ref<Mission> mission = root->FindChild("Tutorial")->GetComponent<Mission>();
    const Ref<MissionObjective> look = root->FindChild("Tutorial/Look")->GetComponent<MissionObjective>();
    // Long enough for Start to fire, but shorter than the two seconds of Looked, so the first
    // objective must be open and not yet complete.
    StepSeconds(1.1f);
    EXPECT_TRUE(mission->GetObject().IsActiveSelf());
    EXPECT_EQ(Engine().GetLocalPlayer()->GetActiveMission(), mission);
    EXPECT_TRUE(look->GetObject().IsActiveSelf());
    EXPECT_FALSE(look->IsComplete);

    StepSeconds(4);
    EXPECT_TRUE(look->IsComplete);
    EXPECT_TRUE(look->Success);
    // Waits on the mission itself, for at most six seconds more, since the last group fires at its
    // own pace after being switched on.
    EXPECT_TRUE(StepUntil([&] { return mission->IsFinished(); }, 6));
    EXPECT_TRUE(mission->GetCompletionSuccess());
    // The mission is primary, so finishing it ends play for the whole scenario.
    EXPECT_NE(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
}

TEST_F(TriggerScript, UnitsDestroyedCountsWhatIsGoneAndReadsBackMissingIds) {
    Unit& first = AddShip("HornetA", home, AddFaction(), {300, 0, 0});
    Unit& second = AddShip("HornetA", home, AddFaction(), {-300, 0, 0});
    const Ref<SceneObject> root =
        Script("children:\n  Rule: {TriggerGroup: {UniqueId: 30}, Trigger_Units_Destroyed: {}}\n");
    Trigger_Units_Destroyed& condition = *root->FindChild("Rule")->GetComponent<Trigger_Units_Destroyed>();
    // The units are created by the test, so they are assigned here and not named in the script.
    condition.Units = {first, second};
    EXPECT_FALSE(condition.Evaluate(Engine()));
    first.GetDestructable()->KillAnonymously();
    // The kill is given frames to run its course before the condition counts the units again.
    StepFrames();
    EXPECT_FALSE(condition.Evaluate(Engine()));
    // Until MinCount is set, one loss out of two does not satisfy the condition. With a minimum of
    // 1 the same loss is enough.
    condition.MinCount = 1;
    EXPECT_TRUE(condition.Evaluate(Engine()));

    // The saved list is a count followed by that many ids. Here -1 stands for no unit and is read
    // without complaint, while 987654321 names a unit that does not exist and must be reported.
    BinaryWriter writer;
    writer.WriteInt32(2);
    writer.WriteInt32(-1);
    writer.WriteInt32(987654321);
    BinaryReader reader(writer.GetBytes());
    {
        ExpectedError missing("Unit ID 987654321 does not exist");
        condition.ReadBinary(reader, Engine());
    }
    // Both entries keep their place in the list although neither leads to a unit. The size is
    // asserted because the next line indexes into it.
    ASSERT_EQ(condition.Units.size(), 2u);
    EXPECT_FALSE(condition.Units[0]);
}

TEST_F(TriggerScript, AScriptedLineIsSpokenInTheSpeechBoxAndCanBeDismissed) {
    Unit& escort = AddShip("HornetA", home, PlayerFaction(), {200, 0, 0});
    Person& speaker = *AddPilot(escort).GetPerson();
    const Ref<SceneObject> root = Script(R"(
children:
  Say:
    TriggerGroup: {UniqueId: 40}
    Trigger_Always: {}
    Action_Hud_ShowSpeech: {Message: "Form up on me and keep your shields charged."}
)");
    // The speaker is set before the world is first stepped. Trigger_Always would otherwise let the
    // line be spoken without its source.
    root->FindChild("Say")->GetComponent<Action_Hud_ShowSpeech>()->Source = speaker;
    SpeechModel& speech = *HudScreen::Instance()->speechModel;
    EXPECT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 4));
    EXPECT_EQ(speech.GetSpeakingPerson(), speaker);
    EXPECT_TRUE(speech.DialogRoot->IsActiveSelf());
    EXPECT_EQ(speech.DialogTextLabel->GetText(), "Form up on me and keep your shields charged.");
    EXPECT_EQ(speech.GetMessagesShownCount(), 1);
    // Dismissing works at once, with no step in between: the box is hidden and the time of removal
    // is noted.
    speech.DismissActiveRequest();
    EXPECT_FALSE(speech.IsShowingSpeech());
    EXPECT_FALSE(speech.DialogRoot->IsActiveSelf());
    EXPECT_GT(speech.GetTimeLastDialogRemoved(), 0);
}

TEST_F(TriggerScript, ATutorialLocksTheControlsHidesTheHudAndFlashesWhatItTeaches) {
    StepSeconds(0.5f);
    HudScreen& hud = *HudScreen::Instance();
    // These children have no TriggerGroup, so nothing here runs by itself and the test decides
    // when each set of actions is executed.
    const Ref<SceneObject> root = Script(R"(
children:
  Lock:
    Action_Hud_AllowSteering: {Allow: false}
    Action_Hud_AllowThrottle: {Allow: false}
    Action_Hud_AllowTargetting: {Allow: false}
    Action_Hud_ActivateComponents: {ShowComponents: false}
  Throttle: {Action_Hud_FlashAndEnableComponent: {Components: [Throttle, Compass], Duration: 3}}
  Again: {Action_Hud_FlashAndEnableComponent: {Components: [Throttle], Duration: 3}}
  Free:
    Action_Hud_AllowSteering: {Allow: true}
    Action_Hud_ActivateComponent: {ComponentType: Compass, ShowComponent: false}
)");
    // Executes all the actions on one child, so a single call to Lock turns off steering, throttle
    // and targeting and hides the components.
    const auto run = [&](const std::string& name) {
        for (const Ref<EngineAction>& action : root->FindChild(name)->GetComponents<EngineAction>()) action->Execute();
    };
    run("Lock");
    EXPECT_FALSE(hud.AllowPlayerSteering);
    EXPECT_FALSE(hud.AllowPlayerThrottle);
    EXPECT_FALSE(hud.AllowPlayerTargetting);
    // Asserted because the lines below use the component without a check.
    ASSERT_TRUE(hud.GetHudComponent(HudComponent::Throttle));
    EXPECT_FALSE(hud.GetHudComponent(HudComponent::Throttle)->IsActiveSelf());
    EXPECT_FALSE(hud.GetHudComponent(HudComponent::Compass)->IsActiveSelf());

    run("Throttle");
    run("Again");  // replaces the first flasher
    // Lets the replaced flasher disappear before the flashers are counted.
    StepFrames();
    // Counts by object name as well as by type, so that other objects which toggle in the same way
    // are left out.
    const auto flashers = [] {
        int count = 0;
        for (const Ref<AnimToggleGameObject>& flasher : Scenes::FindComponents<AnimToggleGameObject>())
            count += flasher->GetObject().GetName() == "Hud_ComponentFlasher";
        return count;
    };
    EXPECT_EQ(flashers(), 1);
    EXPECT_TRUE(hud.GetHudComponent(HudComponent::Compass)->IsActiveSelf());  // shown when the first flasher went
    // Half a second more than the Duration of 3, so the second flasher must have ended.
    StepSeconds(3.5f);
    EXPECT_EQ(flashers(), 0);
    EXPECT_TRUE(hud.GetHudComponent(HudComponent::Throttle)->IsActiveSelf());  // and left visible when it ends

    run("Free");
    EXPECT_TRUE(hud.AllowPlayerSteering);
    EXPECT_FALSE(hud.GetHudComponent(HudComponent::Compass)->IsActiveSelf());
}

// The distances are measured from the player's ship: the target is 150 away and the other ship
// 900. With a limit of 200 the first is near and the second is not.
TEST_F(TriggerScript, ConditionsOnDamageFleetsAndPlacesHoldAsScriptsExpect) {
    Unit& target = AddShip("HornetA", home, AddFaction(), {150, 0, 0});
    Unit& far = AddShip("HornetA", home, AddFaction(), {900, 0, 0});
    Fleet& fleet = AddFleet({far});
    const Ref<SceneObject> root = Script(R"(
children:
  Damage: {Trigger_Unit_ReceivedDamage: {}, Trigger_Unit_TotalDamageReceivedd: {Damage: 15, Operator: Greater}}
  Near: {Trigger_Unit_NearSectorTarget: {Distance: 200}, Trigger_LegacyPlayerWithinDistOfUnit: {Distance: 150}}
  Fleet: {Trigger_Fleet_InSector: {}, Trigger_Fleet_InState: {State: Idle}, Trigger_Fleet_HostileTargets: {}}
)");
    EngineKVO& engine = Engine();
    const Ref<Trigger_Unit_ReceivedDamage> hit = root->FindChild("Damage")->GetComponent<Trigger_Unit_ReceivedDamage>();
    const Ref<Trigger_Unit_TotalDamageReceivedd> total =
        root->FindChild("Damage")->GetComponent<Trigger_Unit_TotalDamageReceivedd>();
    hit->Unit = target;
    total->Unit = target;
    EXPECT_FALSE(hit->Evaluate(engine));
    // The first condition remembers the total it last saw. A rise from 0 to 10 makes it hold once,
    // asking again at 10 does not, and the rise to 20 makes it hold again. The other compares the
    // total with 15, so 10 fails and 20 passes.
    target.GetDestructable()->SetTotalDamageReceived(10);
    EXPECT_TRUE(hit->Evaluate(engine));
    EXPECT_FALSE(hit->Evaluate(engine));  // once for each rise
    EXPECT_FALSE(total->Evaluate(engine));
    target.GetDestructable()->SetTotalDamageReceived(20);
    EXPECT_TRUE(hit->Evaluate(engine));
    EXPECT_TRUE(total->Evaluate(engine));

    const Ref<Trigger_Unit_NearSectorTarget> near =
        root->FindChild("Near")->GetComponent<Trigger_Unit_NearSectorTarget>();
    near->Unit1 = ship;
    near->Unit2 = target;
    EXPECT_TRUE(near->Evaluate(engine));
    near->Unit2 = far;
    EXPECT_FALSE(near->Evaluate(engine));
    const Ref<Trigger_LegacyPlayerWithinDistOfUnit> legacy =
        root->FindChild("Near")->GetComponent<Trigger_LegacyPlayerWithinDistOfUnit>();
    legacy->TargetUnit = target;
    EXPECT_EQ(legacy->GetType(), TriggerType::Player_NearUnit);
    EXPECT_FALSE(legacy->Evaluate(engine));  // exactly at the distance is not near

    const Ref<Trigger_Fleet_InSector> inSector = root->FindChild("Fleet")->GetComponent<Trigger_Fleet_InSector>();
    inSector->Fleet = fleet;
    EXPECT_FALSE(inSector->Evaluate(engine));  // no sector
    inSector->Sector = home;
    EXPECT_TRUE(inSector->Evaluate(engine));
    inSector->Sector = AddSector("Elsewhere");
    EXPECT_FALSE(inSector->Evaluate(engine));
    const Ref<Trigger_Fleet_InState> state = root->FindChild("Fleet")->GetComponent<Trigger_Fleet_InState>();
    state->Fleet = fleet;
    // The test does not set the fleet's state, so the condition is compared with what the fleet
    // itself reports.
    EXPECT_EQ(state->Evaluate(engine), fleet.GetCurState() == FleetState::Idle);
    const Ref<Trigger_Fleet_HostileTargets> hostile =
        root->FindChild("Fleet")->GetComponent<Trigger_Fleet_HostileTargets>();
    // With no fleet assigned the condition is simply false, and evaluating it must not fail.
    EXPECT_FALSE(hostile->Evaluate(engine));
    hostile->Fleet = fleet;
    EXPECT_EQ(hostile->Evaluate(engine), fleet.HasHostileTargets());
}

TEST_F(TriggerScript, WorldActionsChangeRelationsCargoDockingAndPlaces) {
    Faction& a = AddFaction(FactionType::None, "Alpha");
    Faction& b = AddFaction(FactionType::None, "Beta");
    // The actions in this test stand alone, without a group, and are executed by hand. Each takes
    // effect within Execute, as no frame is stepped before the checks.
    Action_Faction_SetNeutralityWith& hostility = *NewSceneObject<Action_Faction_SetNeutralityWith>();
    hostility.SourceFaction = a;
    // The empty entry comes first on purpose: it must be passed over without keeping the action
    // from reaching the faction behind it.
    hostility.TargetFactions = {Ref<Faction>(), b};
    hostility.Neutrality = Neutrality::Hostile;
    hostility.PermanentWar = true;
    hostility.TwoWay = false;
    hostility.Execute();
    ASSERT_TRUE(a.GetAttitude(b));
    EXPECT_TRUE(a.GetAttitude(b)->IsHostile());
    EXPECT_TRUE(a.GetAttitude(b)->RestrictHostilityTimeout);
    // The other side may have no attitude at all or one that is not hostile, and either will do.
    EXPECT_TRUE(!b.GetAttitude(a) || !b.GetAttitude(a)->IsHostile());  // one way only
    EXPECT_TRUE(a.IsHostileTo(b));
    EXPECT_FALSE(b.IsHostileTo(a));

    // Unlike the one-way hostility above, this action sets the opinion on both sides. The 3 is cut
    // to 1, the top of the range.
    Action_Faction_SetOpinionWith& opinion = *NewSceneObject<Action_Faction_SetOpinionWith>();
    opinion.Faction1 = a;
    opinion.Faction2 = b;
    opinion.Opinion = 3;
    opinion.Execute();
    EXPECT_EQ(a.GetAttitude(b)->GetOpinion(), 1);  // clamped
    EXPECT_EQ(b.GetAttitude(a)->GetOpinion(), 1);

    Unit& station = AddStation("TradeStation", home, a, {0, 0, 600});
    Unit& other = AddShip("HornetA", home, a, {300, 0, 0});
    Action_Unit_Dock& dock = *NewSceneObject<Action_Unit_Dock>();
    dock.Dock = station;
    dock.Units = {Ref<Unit>(), other};
    dock.Execute();
    EXPECT_TRUE(other.GetComponents()->IsDocked());

    Unit& reference = AddShip("HornetA", home, b, {-500, 40, 0});
    // Only the turn about the vertical axis may count. At 90 degrees, 100 ahead leads from x -500
    // to -400 with the height still 40. If the pitch of 30 counted too, the point would be 50 off
    // in height, far beyond the tolerance of 0.5.
    reference.GetObject().SetLocalRotation(Euler(30, 90, 20));
    // Starts in another sector, so the action has to move the unit between sectors as well as set
    // its position.
    Unit& moved = AddShip("HornetA", AddSector("Away"), b);
    Action_Unit_PositionRelativeToUnit& place = *NewSceneObject<Action_Unit_PositionRelativeToUnit>();
    place.TargetUnit = moved;
    place.RelativeToUnit = reference;
    place.RelativePosition = {0, 0, 100};
    place.UseSafePos = false;
    place.Execute();
    EXPECT_EQ(moved.GetSector(), Ref(home));
    EXPECT_NEAR(Distance(moved.GetSectorPosition(), Vector3(-400, 40, 0)), 0, 0.5f);

    Action_Unit_ChangeCargo& cargo = *NewSceneObject<Action_Unit_ChangeCargo>();
    cargo.TargetUnit = other;
    cargo.CargoClass = CargoClassNamed("IronOre");
    cargo.Quantity = 12;
    cargo.Execute();
    EXPECT_EQ(other.GetCargoBayComponent()->GetCountOf(CargoClassNamed("IronOre")), 12);

    Fleet& fleet = AddFleet({reference});
    // Switched off first, so that the action has something to change.
    fleet.GetObject().SetActive(false);
    Action_Fleet_Activate& activate = *NewSceneObject<Action_Fleet_Activate>();
    activate.Active = false;
    activate.Target = fleet;
    activate.Execute();
    EXPECT_TRUE(fleet.GetObject().IsActiveSelf());  // whatever Active holds
}

TEST_F(TriggerScript, OlderScenesStripAndRefitBaysByName) {
    const Ref<ComponentBay> bay = ship.GetComponents()->GetBays().front();
    const Ref<ComponentClass> fitted = bay->GetInstalledComponentClass();
    // The bay must hold something, both to show that stripping works and to have a class to put
    // back afterwards.
    ASSERT_TRUE(fitted);
    Action_Unit_LegacyUninstallComponent& strip = *NewSceneObject<Action_Unit_LegacyUninstallComponent>();
    strip.TargetUnit = ship;
    // One name that exists and one that does not: the unknown bay is reported, and the known one
    // must be stripped all the same.
    strip.BayNames = {bay->GetObject().GetName(), "No Such Bay"};
    {
        ExpectedError unknown("Bay \"No Such Bay\" is unknown");
        strip.Execute();
    }
    // The removal is checked only after some frames, whereas the refit below is visible as soon as
    // Execute returns.
    StepFrames();
    EXPECT_FALSE(bay->GetInstalledComponentClass());

    Action_Unit_LegacyInstallComponent& refit = *NewSceneObject<Action_Unit_LegacyInstallComponent>();
    refit.TargetUnit = ship;
    refit.BayName = bay->GetObject().GetName();
    refit.ComponentClass = fitted;
    refit.Execute();
    EXPECT_EQ(bay->GetInstalledComponentClass(), fitted);
}

TEST_F(TriggerScript, AScriptedMessageArrivesAtOnceOrAfterItsDelay) {
    const Ref<SceneObject> root = Script(R"(
children:
  Letter: {MessageTemplate: {FromText: Harbour Master, SubjectText: Berth assigned, MessageText: Dock at bay four.}}
  Now: {Action_Player_NewMessage: {Delay: 0, Message: "@Letter"}}
  Later: {Action_Player_NewMessage: {Delay: 2, Message: "@Letter"}}
)");
    // A reference to the player's own list, so each size below is the current one. Messages may be
    // there already, which is why only the growth is compared.
    const auto& inbox = Engine().GetLocalPlayer()->GetMessages();
    const size_t before = inbox.size();
    root->FindChild("Now")->GetComponent<Action_Player_NewMessage>()->Execute();
    EXPECT_EQ(inbox.size(), before + 1);
    root->FindChild("Later")->GetComponent<Action_Player_NewMessage>()->Execute();
    // One second is short of the delay of two, and 2.5 in all is past it. The message without a
    // delay arrived inside Execute, before any step.
    StepSeconds(1);
    EXPECT_EQ(inbox.size(), before + 1);
    StepSeconds(1.5f);
    EXPECT_EQ(inbox.size(), before + 2);
    EXPECT_EQ(inbox.back()->GetSubjectText(), "Berth assigned");
}
