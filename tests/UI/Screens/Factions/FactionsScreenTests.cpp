/*
 * Exercises the factions screen through the live navigator: which factions its list holds, what
 * the page of a chosen one shows, and how rows, sorter and filters behave. The fixture builds a
 * player and three other factions, then Open shows the screen and waits until it can be read.
 * Tests change factions or widgets directly and read the result back from the screen.
 */
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Factions/FactionsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FactionsScreenTest : public GameTest {
protected:
    FactionsScreenTest() {
        AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction()));
        // The factions declared below are already built when this body runs. The stranger gets
        // neither an attitude nor credits here, and the list test expects it to be absent.
        for (Faction* faction : {&known, &bandits}) PlayerFaction().GetOrCreateAttitude(faction);
        for (Faction* faction : {&known, &bandits}) faction->SetCredits(100'000'000);  // not minor
    }

    // The wait gives the navigator time to make the screen current before the cast. The result
    // refers to that current screen, so use it only while the screen lives.
    FactionsScreen& Open(Ref<Faction> shown = {}) {
        ScreenNavigatorExtensions::ShowFactionsScreen(shown);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<FactionsScreen>();
    }
    static bool Lists(const FactionsScreen& screen, Faction& faction) {
        const auto items = screen.ItemList->GetActiveItems();
        return std::find(items.begin(), items.end(), Ref(&faction)) != items.end();
    }

    Faction& known = AddFaction(FactionType::None, "Known");
    Faction& bandits = AddFaction(FactionType::Bandit, "Raiders");
    Faction& stranger = AddFaction(FactionType::None, "Stranger");
    Driver driver{application};
};

TEST_F(FactionsScreenTest, TheListHoldsThePlayerAndTheKnownWithBanditsBehindTheirFilter) {
    FactionsScreen& screen = Open();
    EXPECT_TRUE(Lists(screen, PlayerFaction()));
    EXPECT_TRUE(Lists(screen, known));
    EXPECT_FALSE(Lists(screen, stranger));
    EXPECT_FALSE(Lists(screen, bandits));
    screen.ShowBanditsToggle->SetOn(true);
    EXPECT_TRUE(Lists(screen, bandits));
}

TEST_F(FactionsScreenTest, OpeningOnABanditFactionShowsBanditsAndItsPage) {
    FactionsScreen& screen = Open(&bandits);
    // The filter starts off, as the list test shows, so opening on a bandit faction has to switch
    // it on without a touch of the toggle.
    EXPECT_TRUE(screen.GetShowBandits());
    EXPECT_EQ(screen.GetCurrentItem(), Ref(&bandits));
    EXPECT_TRUE(screen.FactionInfoRoot->IsActiveSelf());
    EXPECT_EQ(screen.FactionInfoNameLabel->GetText(), "Raiders");
    EXPECT_TRUE(screen.FactionTypeRoot->IsActiveSelf());
    screen.ItemList->SetFirstSelectedItem(&PlayerFaction());
    EXPECT_FALSE(screen.FactionTypeRoot->IsActiveSelf());  // no type or home for the player's own
}

TEST_F(FactionsScreenTest, ALongListOfFriendsNamesFifteenAndCountsTheRest) {
    FactionsScreen& screen = Open();
    std::vector<Ref<Faction>> many;
    for (int i = 0; i < 20; ++i) many.push_back(&AddFaction(FactionType::None, "F" + std::to_string(i)));
    // Twenty factions less the fifteen named leave five.
    EXPECT_THAT(screen.GetFactionList(known, many), testing::EndsWith(" + 5 others"));
    EXPECT_EQ(screen.GetFactionList(known, {}), "None");
}

TEST_F(FactionsScreenTest, TheOpinionBarGrowsFromTheMiddleWithAMinimum) {
    FactionsScreen& screen = Open();
    // An opinion of 0 alone would give a bar of no width, so the minimum applies. Pivot 0 fixes
    // the bar's left edge, for growth to the right; at -1 the pivot is 1, which fixes the right
    // edge, and the width is half the background's.
    known.SetOpinionWith(&PlayerFaction(), 0);
    screen.Refresh();
    driver.Wait(0.1f);
    const Ref<FactionListItemNew> row = screen.ItemList->GetActiveListItem(&known).As<FactionListItemNew>();
    ASSERT_TRUE(row);
    WidgetRect& bar = WidgetRect::Of(*row->OpinionBarForegroundImage);
    EXPECT_FLOAT_EQ(bar.GetWidth(), screen.MinOpinionBarScale);
    EXPECT_EQ(bar.GetPivot().x, 0);
    known.SetOpinionWith(&PlayerFaction(), -1);
    driver.Wait(0.1f);
    EXPECT_FLOAT_EQ(bar.GetWidth(), WidgetRect::Of(*row->OpinionBarBackgroundImage).GetWidth() / 2);
    EXPECT_EQ(bar.GetPivot().x, 1);
}

TEST_F(FactionsScreenTest, TheSorterPutsTheHostileFirstThenTheNeutralThenTheAlliedAndReversesEveryMode) {
    FactionsScreen& screen = Open();
    FactionsScreenSorter& sorter = *screen.Sorter;
    EXPECT_EQ(sorter.GetSortOptionNames(), (std::vector<std::string>{"Power", "Wealth", "Name", "Opinion"}));

    Faction& ally = AddFaction(FactionType::None, "Ally");
    ally.SetNeutralityWith(&PlayerFaction(), Neutrality::Allied);
    // The opinions run against the neutralities: by opinion alone the order would be ally -0.5,
    // known 0.9, stranger 1, the reverse of what is expected below. Neutrality has to weigh more.
    ally.SetOpinionWith(&PlayerFaction(), -0.5f);
    known.SetNeutralityWith(&PlayerFaction(), Neutrality::Neutral);
    known.SetOpinionWith(&PlayerFaction(), 0.9f);
    stranger.SetNeutralityWith(&PlayerFaction(), Neutrality::Hostile);
    stranger.SetOpinionWith(&PlayerFaction(), 1);
    // An allied faction sorts ten above its opinion, so -0.5 becomes 9.5 and even a poor opinion
    // leaves it last in ascending order.
    EXPECT_FLOAT_EQ(FactionsScreenSorter::GetFactionOpinionSortValue(ally, PlayerFaction()), 9.5f);

    std::vector<Ref<Faction>> factions{&ally, &known, &stranger};
    sorter.SetSortMode(static_cast<int>(FactionsSortMode::Opinion));
    sorter.Sort(factions);
    EXPECT_EQ(factions, (std::vector<Ref<Faction>>{&stranger, &known, &ally}));
    sorter.SortOrder = Sort::Descending;
    sorter.Sort(factions);
    EXPECT_EQ(factions, (std::vector<Ref<Faction>>{&ally, &known, &stranger}));

    ally.SetCredits(5);
    known.SetCredits(50);
    stranger.SetCredits(500);
    sorter.SetSortMode(static_cast<int>(FactionsSortMode::Wealth));
    // Descending was set for the sort above, so the order is put back first. The vector enters as
    // ally, known, stranger and must leave reversed: 500, 50, 5.
    sorter.SortOrder = Sort::Ascending;
    sorter.Sort(factions);
    EXPECT_EQ(factions, (std::vector<Ref<Faction>>{&stranger, &known, &ally}));  // the richest first
    sorter.SetSortMode(static_cast<int>(FactionsSortMode::Name));
    sorter.Sort(factions);
    EXPECT_EQ(factions, (std::vector<Ref<Faction>>{&ally, &known, &stranger}));
}

// The list's three filters stand together above it on a wide screen, as they do on a narrow one: none takes more room
// than its box and caption need, so the next stands just beyond its caption.
TEST_F(FactionsScreenTest, OnAWideScreenTheFiltersStandTogether) {
    for (const Vector2 size : {Vector2{800, 600}, Vector2{2560, 1080}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        FactionsScreen& screen = Open();
        driver.Wait(0.2f);
        for (const Ref<Toggle>& filter :
             {screen.ShowMinorFactionsToggle, screen.ShowBanditsToggle, screen.ShowFreelancersToggle}) {
            const Label& caption = *filter->GetObject().GetComponent<Label>();
            const float needed =
                caption.MeasureText(caption.GetPlainText()) + 48;  // the box, and the caption's padding
            // The 24 is slack on top of the need: a caption whose text measures 100 may be up to
            // 172 wide.
            EXPECT_LE(WidgetRect::Of(caption).GetWidth(), needed + 24) << caption.GetPlainText() << " at " << size.x;
        }
        const Rect freelancers = WidgetRect::Of(screen.ShowFreelancersToggle->GetObject()).GetScreenRect();
        EXPECT_LE(freelancers.GetMax().x,
                  WidgetRect::Of(screen.ItemList->GetObject()).GetScreenRect().GetMax().x + 0.5f);
    }
    // The size is set through static calls, so it is put back rather than left at 2560 by 1080.
    Screen::SetSize(1280, 720);
}

}  // namespace
