/*
 * Opens the bounty screen on one faction's board or on all of them, and checks which bounties it
 * lists, in what order and how it words a sighting. The fixture places three bounties before any
 * screen opens, one of them by the player's own faction, which the screen must leave out. Tests
 * open the screen through one helper that takes the board, or null for all boards. The wording of
 * a location is tested directly on a static function, without a screen, while the layout test
 * measures the rows at both ends of the interface size.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Missions/BountyScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

// Two lawful factions that want two pilots seen in a far sector, and a bounty of the player's own faction.
class BountyScreenTest : public GameTest {
protected:
    BountyScreenTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        for (Faction* faction : {&law, &order}) PlayerFaction().GetOrCreateAttitude(faction);
        BountyHelper::AddBounty(&law, law.FindOrCreateBountyBoard(), PilotOf(small), 2000, Engine().ScenarioElapsedTime,
                                true);
        BountyHelper::AddBounty(&order, order.FindOrCreateBountyBoard(), PilotOf(large), 9000,
                                Engine().ScenarioElapsedTime, true);
        // The player's own bounty is the highest of the three, so if the screen failed to leave it
        // out, it would head the list and be noticed at once.
        BountyHelper::AddBounty(&PlayerFaction(), PlayerFaction().FindOrCreateBountyBoard(), PilotOf(small), 50000,
                                Engine().ScenarioElapsedTime, true);
        StepFrames(2);
    }

    static Ref<Person> PilotOf(Unit& ship) { return AddPilot(ship).GetPerson(); }
    // A null board means all boards. The reference is to the screen now on top, so it is taken
    // afresh after each opening.
    BountyScreen& Open(Ref<FactionBountyBoard> board) {
        ScreenNavigatorExtensions::ShowBountyScreen(board);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<BountyScreen>();
    }

    // The order of these members matters: the ships at the end are built from the sector and the
    // faction declared above them.
    Sector& home = AddSector("Home");
    Sector& far = AddSector("Far");
    Faction& law = AddFaction(FactionType::None, "Law");
    Faction& order = AddFaction(FactionType::None, "Order");
    Faction& outlaws = AddFaction(FactionType::None, "Outlaws");
    Unit& small = AddShip("HornetA", far, outlaws);
    Unit& large = AddShip("HornetA", far, outlaws, {600, 0, 0});
    Driver driver{application};
};

TEST_F(BountyScreenTest, AllBoardsListOthersBountiesHighestFirstAndRevealWhereTheyWereSeen) {
    BountyScreen& screen = Open(nullptr);
    const auto items = screen.ItemList->GetActiveItems();
    ASSERT_EQ(items.size(), 2u);  // not the player's own
    EXPECT_EQ(items[0]->Bounty, 9000);
    EXPECT_EQ(screen.CurrentBountyBoardLabel->GetText(), "All");
    // All bounties are already on view, so the button that would show them is hidden.
    EXPECT_FALSE(screen.ViewAllBountiesButton->GetObject().IsActiveSelf());
    // The player's only ship is at home, yet the sector of the sightings counts as discovered once
    // the screen has listed them.
    EXPECT_TRUE(PlayerFaction().Intel->DiscoveredSectorIds.contains(far.UniqueId));
    EXPECT_FALSE(screen.SetWaypointButton->IsInteractable());
    screen.ItemList->SetFirstSelectedItem(items[0]);
    // Selecting a bounty is not enough for a waypoint: the button follows whether that bounty has
    // a known position. The check holds the two equal, whichever way it falls.
    EXPECT_EQ(screen.SetWaypointButton->IsInteractable(), items[0]->LastKnownSectorPosition.has_value());
}

TEST_F(BountyScreenTest, OneBoardShowsItsOwnUntilAllAreAsked) {
    BountyScreen& screen = Open(law.GetBountyBoard());
    // Law's board holds just its bounty of 2000. Asking for all adds Order's 9000, while the
    // player's own stays out, hence two.
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), 1u);
    EXPECT_EQ(screen.CurrentBountyBoardLabel->GetText(), law.GetFriendlyName(false));
    screen.ViewAllBounties();
    EXPECT_EQ(screen.ItemList->GetActiveItems().size(), 2u);
}

TEST_F(BountyScreenTest, ALocationReadsItsSectorShipAndHowLongAgo) {
    // With no sector, ship or time there is no text at all, rather than an empty one.
    EXPECT_FALSE(BountyScreenItem::GetLastKnownLocationText({}, {}, {}));
    const double now = Engine().ScenarioElapsedTime;
    EXPECT_THAT(*BountyScreenItem::GetLastKnownLocationText(&far, &small, now), testing::EndsWith(" just now"));
    EXPECT_THAT(*BountyScreenItem::GetLastKnownLocationText(&far, {}, now - 3600), testing::EndsWith(" ago"));
    // Without a time the text still names the ship and where it was, but can say nothing of how
    // long ago.
    EXPECT_THAT(*BountyScreenItem::GetLastKnownLocationText(&far, &small, std::nullopt), testing::HasSubstr(" in "));

    // Game time, counted in whole minutes: under one it is "just now", never "now ago" or "59 secs ago".
    const double factor = GameSettings::Current().GameTimeToRealTimeConversion;
    // The cases are in game seconds, and dividing by the factor turns them into the scenario's own
    // time. 61 and 3 * 3600 + 30 lie a little past the whole minute and hour, so a rounding error
    // in the division or subtraction cannot tip them into the unit below: 10830 seconds still
    // reads as 3 hours.
    for (const auto& [gameSeconds, ending] : std::vector<std::pair<double, std::string>>{
             {0.5, " just now"}, {59, " just now"}, {61, " 1 min ago"}, {3 * 3600 + 30, " 3 hours ago"}})
        EXPECT_THAT(*BountyScreenItem::GetLastKnownLocationText(&far, {}, now - gameSeconds / factor),
                    testing::EndsWith(ending))
            << gameSeconds;
}

// On a 4:3 screen, at the largest interface and the smallest, a row says in whole who the pilot is, who wants them and
// where they were last seen, ship and all: a sighting too long for one line takes two within the row.
TEST_F(BountyScreenTest, OnASmallScreenARowsLinesAreWrittenWhole) {
    // Longer names than the fixture's, set before the screen opens, so the rows are written with
    // them.
    far.Name = "Trask's Folly";
    large.GetComponents()->SetShipName("Twilight Lantern");
    const Vector2 size = Screen::GetSize();
    const float before = Game().CanvasHeight01;
    Screen::SetSize(800, 600);
    // 0 is the largest interface and 1 the smallest. The screen is opened again for each, after
    // the scaling.
    for (const float canvas : {0.f, 1.f}) {
        Game().CanvasHeight01 = canvas;
        UIController::Instance()->screenScaler->ScaleScreens();
        BountyScreen& screen = Open(nullptr);
        driver.Wait(0.3f);
        for (const auto& item : screen.ItemList->GetActiveItems()) {
            const Ref<BountyScreenItem> row = screen.ItemList->GetActiveListItem(item).As<BountyScreenItem>();
            ASSERT_TRUE(row);
            // These three have a single line each, so the text as measured must fit the width of
            // its label. The half unit allows for rounding.
            for (const Ref<Label>& line : {row->PilotNameText, row->FactionText, row->WantedByText})
                EXPECT_LE(line->MeasureText(line->GetPlainText()), WidgetRect::Of(*line).GetWidth() + 0.5f)
                    << line->GetPlainText() << " at " << canvas;
            const Label& seen = *row->LastKnownLocationText;
            const Rect lines = WidgetRect::Of(seen).GetScreenRect(), within = WidgetRect::Of(*row).GetScreenRect();
            const float width = WidgetRect::Of(seen).GetWidth();
            const bool oneLine = seen.MeasureText(seen.GetPlainText()) <= width + 0.5f;
            // Measured without a width limit, the text is one line high. If it is higher at the
            // label's width, it has wrapped, and it then still has to fit the label's height. With
            // lines of 20 in a label of 44, a height of 40 passes and 60 does not.
            const bool twoLines = seen.MeasureHeight(width) > seen.MeasureHeight(MaxFloat) + 0.5f &&
                                  seen.MeasureHeight(width) <= WidgetRect::Of(seen).GetHeight() + 0.5f;
            EXPECT_TRUE(oneLine || twoLines) << seen.GetPlainText() << " at " << canvas;
            // Fitting its own label is not enough, since the label could reach beyond the row; its
            // top and bottom are compared with the row's on screen.
            EXPECT_GE(lines.y, within.y) << seen.GetPlainText() << " at " << canvas;
            EXPECT_LE(lines.GetMax().y, within.GetMax().y) << seen.GetPlainText() << " at " << canvas;
        }
    }
    // Size and interface setting go back first, and then the screens are scaled to them.
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

}  // namespace
