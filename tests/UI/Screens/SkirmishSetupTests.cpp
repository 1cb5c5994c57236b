/*
 * Covers setting up a skirmish: the line-up of eight teams, how it is stored and read back, the
 * editing of a team, random teams, the designs manager and the choice of sector. Most tests open
 * the set-up screen, change its teams directly or through taps, and then look at the same team
 * objects or at the stored preferences. A ship is stored under a key made from its team and slot,
 * as a class id, an underscore and a design's name that may be empty. The last test goes on into
 * the battle and checks the sector it was loaded with.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Skirmish/SkirmishSceneSelectUI.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "UI/Screens/Skirmish/SkirmishTeamSetupScreen.h"
#include "UI/Screens/Variants/ManageUnitVariantsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// Opens the set-up screen on request, so that a test can prepare preferences or restart the game
// before a visit.
class SkirmishSetupTest : public GameTest {
protected:
    // A plain root screen is put underneath first, which gives Escape a screen to go back to when
    // it leaves the set-up. The reference is to the screen now open, so after a Restart this has
    // to be called again.
    SkirmishSetupScreen& Open() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::ShowSkirmishSetupScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<SkirmishSetupScreen>();
    }

    static Ref<UnitClass> ClassNamed(const std::string& name) {
        return Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/" + name);
    }

    // Lets two teams be compared by the names of their ships, in order, whether or not they share
    // the ship objects.
    static std::vector<std::string> Names(const SkirmishTeam& team) {
        std::vector<std::string> names;
        for (const SkirmishShip& ship : team.Ships) names.push_back(ship->GetClassAndSeriesName());
        return names;
    }

    Driver driver{application};
};

TEST_F(SkirmishSetupTest, AFirstVisitShowsAReadyMadeLineUpAndLaterVisitsTheStoredOne) {
    SkirmishSetupScreen& first = Open();
    EXPECT_EQ(Preferences::GetInt(SkirmishSetupScreen::VisitedKey), 1);
    ASSERT_EQ(first.GetTeams().size(), 8u);
    EXPECT_TRUE(first.HasSelectedAnyShips());
    EXPECT_TRUE(first.GetTeams()[0]->Ships.front()->IsPlayer);

    first.ClearAllTeams();
    first.GetTeams()[0]->Ships = {SkirmishShipItem::FromUnitClass(ClassNamed("RangerA"), false),
                                  SkirmishShipItem::FromUnitClass(ClassNamed("HornetA"), false)};
    first.GetTeams()[3]->Ships = {SkirmishShipItem::FromUnitClass(ClassNamed("FlyerA"), false)};
    // Leaving the screen is what stores the line-up, so the keys are read only after this.
    driver.PressKey(Key::Escape);
    // Teams and slots count from 0, so this is the first team's second ship. Nothing follows the
    // underscore because a plain class has no design.
    EXPECT_EQ(Preferences::GetString(SkirmishSetupScreen::GetShipKey(0, 1)),
              Format("{0}_", ClassNamed("HornetA")->UniqueID));
    // The key is spelled out here to fix its form, with team and slot as two digits each. If
    // GetShipKey changed its form, line-ups already stored would no longer be found.
    EXPECT_EQ(Preferences::GetString("skirmish_team03_00"), Format("{0}_", ClassNamed("FlyerA")->UniqueID));

    Restart();
    StartScene("from: Scenes/_World");
    // The earlier screen went with the restart, so everything below reads the new one.
    SkirmishSetupScreen& again = Open();
    const std::vector<SkirmishTeamRef> teams = again.GetTeams();
    EXPECT_EQ(teams[0]->Ships.size(), 2u);
    EXPECT_EQ(teams[0]->Ships[0]->UnitClass, ClassNamed("RangerA"));
    // The stored text holds no mark for the player; the first ship of the first team is given that
    // role on loading.
    EXPECT_TRUE(teams[0]->Ships[0]->IsPlayer);
    EXPECT_EQ(teams[3]->Ships.size(), 1u);
    // Names count from 1 while indices and keys count from 0.
    EXPECT_EQ(teams[7]->TeamName, "Team 8");
}

// The set-up leads to the manager of the player's ship designs, and back.
TEST_F(SkirmishSetupTest, MyDesignsOpensTheDesignsManager) {
    SkirmishSetupScreen& setup = Open();
    driver.Tap("My designs");
    driver.Wait(0.3f);
    EXPECT_TRUE(UI::GetNavigator().GetCurrentScreen()->GetComponent<ManageUnitVariantsScreen>());
    driver.PressKey(Key::Escape);
    driver.Wait(0.3f);
    // Comparing references shows that Escape returns to the same set-up screen, and not to a new
    // one that looks like it.
    EXPECT_EQ(UI::GetNavigator().GetCurrentScreen()->GetComponent<SkirmishSetupScreen>(), Ref(setup));
}

// Once the player has opened the designs' manager, the set-up reads the designs again on every return to it, from the
// team screen as from the manager, since any of them may have changed.
TEST_F(SkirmishSetupTest, AfterTheDesignsManagerEveryReturnReadsTheDesignsAgain) {
    SkirmishSetupScreen& setup = Open();
    // Puts a blank design into the loaded list and nowhere else. Reading the designs again
    // rebuilds the list without it, so its absence tells that a reading took place.
    const auto marked = [&] {
        const auto mark = std::make_shared<CustomUnitVariant>();
        setup.GetLoadedCustomVariants().push_back(mark);
        return mark;
    };
    // Looks for the same object, since a design that merely has equal contents would prove
    // nothing.
    const auto stillThere = [&](const std::shared_ptr<CustomUnitVariant>& mark) {
        return std::ranges::find(setup.GetLoadedCustomVariants(), mark) != setup.GetLoadedCustomVariants().end();
    };
    std::shared_ptr<CustomUnitVariant> mark = marked();
    driver.Tap("Edit");
    driver.PressKey(Key::Escape);
    driver.Wait(0.3f);
    EXPECT_TRUE(stillThere(mark)) << "read again before the manager was ever opened";

    setup.ManageVariantsButton->Click();
    driver.Wait(0.3f);
    driver.PressKey(Key::Escape);
    driver.Wait(0.3f);
    EXPECT_FALSE(stillThere(mark));

    // The first mark is already gone, so a new one is needed to notice the next reading.
    mark = marked();
    driver.Tap("Edit");
    driver.PressKey(Key::Escape);
    driver.Wait(0.3f);
    EXPECT_FALSE(stillThere(mark)) << "a return from the team screen reads them again too";
}

TEST_F(SkirmishSetupTest, AStoredVariantComesBackByItsWholeNameAndBadSlotsAreDropped) {
    SkirmishSetupScreen& screen = Open();
    const Ref<UnitClass> hornet = ClassNamed("HornetA");
    auto variant = std::make_shared<CustomUnitVariant>();
    variant->unitClass = hornet;
    // The underscore in the name is deliberate: it is also the sign that ends the class id. Only
    // the first one may split the stored text, or the name would be cut to "Long".
    variant->Name = "Long_Range";
    // The design is placed in the loaded list because that is where the stored name is looked up.
    screen.GetLoadedCustomVariants().push_back(variant);
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 0),
                           Format("{0}_{1}", hornet->UniqueID, variant->GetFullName()));
    // Slots 1, 2 and 4 are dropped: one is empty, one has an id that is no number, and one has an
    // id no class uses. Slot 3 names a real class with an unknown design and comes back as the
    // plain class, so it moves up to index 1.
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 1), "");
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 2), "x_");
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 3), Format("{0}_No such design", hornet->UniqueID));
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 4), "999999_");
    screen.LoadShipSelection();
    const SkirmishTeam& team = *screen.GetTeams()[0];
    ASSERT_EQ(team.Ships.size(), 2u);
    EXPECT_EQ(team.Ships[0]->CustomVariant, variant);
    EXPECT_FALSE(team.Ships[1]->CustomVariant);
    EXPECT_EQ(team.Ships[1]->UnitClass, hornet);
}

// Only ships fight: a slot naming any other class, as one byte changed in an id can, would keep the battle from
// starting ("Followed a missing or destroyed UnitComponentHolder") each time the stored line-up is played.
TEST_F(SkirmishSetupTest, AStoredSlotNamingAClassThatIsNoShipIsDropped) {
    SkirmishSetupScreen& screen = Open();
    const auto idOf = [](const std::string& path) {
        return Format("{0}_", Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/" + path)->UniqueID);
    };
    const std::vector<std::string> others = {"Projectiles/128mmAP", "Space/Container", "Space/AsteroidClusterTypeA",
                                             "Planets/Earth", "Stations/AdvancedShipyard"};
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, 0), idOf("Ships/HornetA"));
    // The five other classes fill slots 1 to 5, behind the one valid ship in slot 0.
    for (std::size_t i = 0; i < others.size(); ++i)
        Preferences::SetString(SkirmishSetupScreen::GetShipKey(0, static_cast<int>(i) + 1), idOf(others[i]));
    // Here the bad slot comes first, which shows that loading goes on past it and that the Flyer
    // moves up to index 0.
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(1, 0), idOf("Space/Container"));
    Preferences::SetString(SkirmishSetupScreen::GetShipKey(1, 1), idOf("Ships/FlyerA"));
    screen.LoadShipSelection();
    EXPECT_EQ(screen.GetTeams()[0]->Ships.size(), 1u);
    EXPECT_EQ(screen.GetTeams()[0]->Ships[0]->UnitClass, ClassNamed("HornetA"));
    ASSERT_EQ(screen.GetTeams()[1]->Ships.size(), 1u);
    EXPECT_EQ(screen.GetTeams()[1]->Ships[0]->UnitClass, ClassNamed("FlyerA"));
}

TEST_F(SkirmishSetupTest, ARandomTeamSpendsItsBudgetOnTheStrongestFirst) {
    SkirmishSetupScreen& screen = Open();
    const std::vector<SkirmishTeamParamsItem> pool = SkirmishHelper::GetAvailableShips(false, nullptr);
    ASSERT_FALSE(pool.empty());
    float cheapest = pool.front().GetCombatRating();
    for (const auto& item : pool) cheapest = std::min(cheapest, item.GetCombatRating());
    // The smallest budget equals the cheapest rating exactly and must buy nothing. If the cheapest
    // ship were rated 3, a budget of 3 would leave the team empty.
    for (const float budget : {cheapest, 5.f, 40.f, 400.f}) {
        std::vector<SkirmishShip> ships;
        screen.RandomizeTeam(ships, pool, budget);
        float spent = 0;
        for (size_t i = 0; i < ships.size(); ++i) {
            spent += ships[i]->GetCombatRating();
            // Ratings may repeat but not rise from one ship to the next.
            if (i > 0) {
                EXPECT_GE(ships[i - 1]->GetCombatRating(), ships[i]->GetCombatRating());
            }
        }
        // The small allowance is for rounding in the sum of floats.
        EXPECT_LE(spent, budget + 1e-3f);
        // The same limit of 12 that the team screen announces, which matters for the largest
        // budget.
        EXPECT_LE(ships.size(), 12u);
        if (budget == cheapest) {
            EXPECT_TRUE(ships.empty());
        }
    }
}

TEST_F(SkirmishSetupTest, FightNeedsAShipOnEachSideAndPasteSharesTheCopiedTeam) {
    SkirmishSetupScreen& screen = Open();
    screen.ClearAllTeams();
    // The button's state follows the teams on a later frame, so both checks of it wait first.
    driver.Wait(0.1f);
    EXPECT_FALSE(screen.PlayButton->IsInteractable());
    const std::vector<SkirmishTeamRef> teams = screen.GetTeams();
    teams[1]->Ships = {SkirmishShipItem::FromUnitClass(ClassNamed("FlyerA"), false)};
    screen.TeamList->SetFirstSelectedItem(teams[1]);
    screen.CopyTeam();
    // This ship is added after the copying, and the paste must still bring it along: the copy
    // refers to the team and is no snapshot, which would give the others one ship instead of two.
    teams[1]->Ships.push_back(SkirmishShipItem::FromUnitClass(ClassNamed("RaptorA"), false));
    screen.PasteTeamToAll();
    EXPECT_EQ(Names(*teams[0]), Names(*teams[1]));
    EXPECT_EQ(teams[0]->Ships.size(), 2u);
    screen.TeamList->SetFirstSelectedItem(teams[2]);
    screen.ClearSelectedTeamClick();
    // Clearing the third team leaves the fourth with its two ships, so pasted teams do not share
    // one list.
    EXPECT_EQ(teams[3]->Ships.size(), 2u);
    driver.Wait(0.1f);
    EXPECT_TRUE(screen.PlayButton->IsInteractable());
}

TEST_F(SkirmishSetupTest, TheTeamScreenEditsACopyAndMovesTheChosenShipToTheTop) {
    SkirmishSetupScreen& setup = Open();
    setup.ClearAllTeams();
    const SkirmishTeamRef first = setup.GetTeams()[0];
    first->Ships = {SkirmishShipItem::FromUnitClass(ClassNamed("HornetA"), false),
                    SkirmishShipItem::FromUnitClass(ClassNamed("FlyerA"), false),
                    SkirmishShipItem::FromUnitClass(ClassNamed("RangerA"), false)};
    setup.TeamList->SetFirstSelectedItem(first);
    driver.Tap("Edit");
    auto& team = *UI::GetNavigator().GetCurrentScreen()->GetComponent<SkirmishTeamSetupScreen>();
    driver.Expect("(Max 12 ships)");
    driver.Expect("Hornet-A (You)");
    // Index 2 is the Ranger, the last of the three.
    team.SelectedShipList->SetFirstSelectedItem(team.SelectedShipList->GetActiveItems()[2]);
    driver.Tap("Fly This Ship");
    driver.Expect("Ranger-A (You)");
    driver.Tap("Add");
    EXPECT_EQ(first->Ships.size(), 3u);  // nothing changes until the player goes back
    driver.PressKey(Key::Escape);
    // Escape hands the edited copy back at once: the three ships and the added one. The Ranger now
    // leads as the player's ship, and the Hornet, which led before, stands third.
    ASSERT_EQ(first->Ships.size(), 4u);
    EXPECT_EQ(first->Ships[0]->UnitClass, ClassNamed("RangerA"));
    EXPECT_TRUE(first->Ships[0]->IsPlayer);
    EXPECT_EQ(first->Ships[2]->UnitClass, ClassNamed("HornetA"));
}

TEST_F(SkirmishSetupTest, TheSectorChooserStepsRoundTheSectorsAndFightsInTheOneShown) {
    SkirmishSetupScreen& setup = Open();
    setup.SetDefaults();
    ScreenNavigatorExtensions::Show<SkirmishSceneSelectUI>();
    driver.Wait(0.3f);
    SkirmishSceneSelectUI& chooser = *UI::GetNavigator().GetCurrentScreen()->GetComponent<SkirmishSceneSelectUI>();
    const std::vector<Ref<Sector>> sectors = chooser.GetAvailableSectors();
    // At least two sectors are needed, as the second one is chosen below.
    ASSERT_GE(sectors.size(), 2u);
    EXPECT_EQ(chooser.GetSkirmishUI(), &setup);
    EXPECT_EQ(chooser.GetCurrentSector(), sectors.front());
    EXPECT_EQ(chooser.SceneNameLabel->GetText(), sectors.front()->Name);
    EXPECT_TRUE(chooser.ScenePreviewImage->GetTexture());

    // Going back from the first sector wraps to the last, and the two steps forward then pass the
    // first again and end on the second. With three sectors the indices run 0, 2, 0, 1.
    chooser.PreviousScene();
    EXPECT_EQ(chooser.GetCurrentSector(), sectors.back());
    EXPECT_EQ(chooser.SceneDescriptionLabel->GetText(), sectors.back()->Description);
    chooser.NextScene();
    chooser.NextScene();
    EXPECT_EQ(chooser.GetCurrentSector(), sectors[1]);

    driver.Wait(0.1f);
    ASSERT_TRUE(chooser.PlayButton->IsInteractable());
    chooser.Play();
    // The chooser passes its sector to the set-up screen, which is checked before the world loads.
    EXPECT_EQ(setup.SpecificSceneToLoad, sectors[1]);
    WaitForWorld();
    // The cast gives null if the world was loaded with some other kind of scenario data, so the
    // next line also proves that a skirmish was started.
    const auto data = std::dynamic_pointer_cast<SkirmishScenarioData>(CurrentWorld().GetLastLoadedData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->sector, sectors[1]);
}

}  // namespace
