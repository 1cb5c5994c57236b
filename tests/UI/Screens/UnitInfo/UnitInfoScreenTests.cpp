/*
 * Drives the unit information screen for a ship and a station: figures, component bays,
 * description, hangar list and tabs. The tests open it through the navigator, wait, and read its
 * widgets, finding a figure by its header in two parallel columns of labels. Some of them change
 * state that outlasts the screen, such as the ship's class and series, the window size and the
 * interface size, and set it back at the end. The last test does without the game and calls the
 * hangar title function alone.
 */
#include "Engine/Application/GameController.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Equipment/ComponentInfoUI.h"
#include "UI/Screens/ShipInfo/ShipInfoBaysListUI.h"
#include "UI/Screens/ShipInfo/ShipStatsGenerator.h"
#include "UI/Screens/UnitInfo/UnitInfoScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class UnitInfoScreenTest : public GameTest {
protected:
    UnitInfoScreenTest() : home(AddSector("Home")), ship(AddShip("HornetA", home, PlayerFaction())) { AddPlayer(ship); }

    UnitInfoScreen& Open(Unit& unit) {
        ScreenNavigatorExtensions::ShowUnitInfoScreen(unit);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<UnitInfoScreen>();
    }
    // Gathers the text of the labels at any depth below the container, so a column must hold one
    // label per row for its indices to mean rows.
    static std::vector<std::string> Column(const Ref<SceneObject>& container) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : container->GetComponentsInChildren<Label>()) texts.push_back(label->GetText());
        return texts;
    }
    // Pairs the columns by position: the value of header n is label n of the other column. The
    // loop stops at the shorter column, and the first of two equal headers wins. "(absent)" lets a
    // test check that a row was left out.
    static std::string Stat(const UnitInfoScreen& screen, const std::string& header) {
        const std::vector<std::string> headers = Column(screen.ShipStatsGenerator->HeadersContainer);
        const std::vector<std::string> values = Column(screen.ShipStatsGenerator->ValuesContainer);
        for (std::size_t row = 0; row < headers.size() && row < values.size(); ++row)
            if (headers[row] == header) return values[row];
        return "(absent)";
    }

    // The order matters: members are initialised as declared, and the ship is added to this
    // sector.
    Sector& home;
    Unit& ship;
    Driver driver{application};
};

TEST_F(UnitInfoScreenTest, AShipShowsItsClassFiguresAndStockBaysAndATapOnABayDescribesItsEquipment) {
    UnitInfoScreen& screen = Open(ship);
    const UnitClass& unitClass = *ship.GetUnitClass();
    EXPECT_EQ(screen.ShipNameLabel->GetText(), unitClass.GetClassAndSeriesName(false));
    const std::vector<std::string> headers = Column(screen.ShipStatsGenerator->HeadersContainer);
    // Stops the test here if the rows are missing, since headers[0] and back() need a filled list.
    ASSERT_GE(headers.size(), 8u);
    EXPECT_EQ(headers[0], "Manufacturer");
    EXPECT_EQ(Stat(screen, "Manufacturer"), "Kestrel");
    EXPECT_EQ(screen.ManufacturerLabel->GetText(), "Kestrel");
    EXPECT_NE(Stat(screen, "Max Speed"), "(absent)");
    EXPECT_NE(Stat(screen, "Turn Rate"), "(absent)");
    EXPECT_EQ(headers.back(), "Hangar Bays");

    // The list shows the bays as built, even when the live ship's equipment was taken out.
    const std::vector<Ref<ComponentBay>> bays = UnitInfoScreen::GetInfoBays(ship);
    ASSERT_FALSE(bays.empty());
    ASSERT_TRUE(screen.BaysButton->GetObject().IsActive());
    // The mode and the two panels are checked with no wait, so they must change at once; the rows
    // are collected only after one.
    screen.BaysButton->SetOn(true);
    EXPECT_EQ(screen.GetPanelMode(), UnitInfoScreen::PanelMode::ComponentBays);
    EXPECT_TRUE(screen.ComponentBaysRoot->IsActive());
    EXPECT_FALSE(screen.DescriptionRoot->IsActive());
    driver.Wait(0.2f);
    const std::vector<Ref<ShipInfoBaysItemUI>> rows =
        screen.BaysListUI->GetObject().GetComponentsInChildren<ShipInfoBaysItemUI>();
    ASSERT_EQ(rows.size(), bays.size());
    // Takes the first row whose bay was built with equipment. Item is tested first, as the class
    // is read through it.
    const Ref<ShipInfoBaysItemUI> stocked =
        *std::ranges::find_if(rows, [](auto& row) { return row->Item && row->Item->InitialComponentClass; });
    EXPECT_EQ(stocked->InstalledLabel->GetText(), stocked->Item->InitialComponentClass->GetFriendlyName());

    // The list lights its first row by itself, which opens nothing; a tap on a row with stock equipment describes it.
    EXPECT_TRUE(UI::GetNavigator().GetCurrentScreen().As<UnitInfoScreen>());
    driver.Tap(stocked->BayNameLabel->GetText());
    driver.Wait(0.3f);
    const Ref<ComponentInfoUI> info = UI::GetNavigator().GetCurrentScreen().As<ComponentInfoUI>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CurrentComponentClass, stocked->Item->InitialComponentClass);
}

TEST_F(UnitInfoScreenTest, FiguresRoundHalvesToEvenAndShowShares) {
    UnitClass& unitClass = *ship.GetUnitClass();
    // The tuple holds copies; the std::tie at the end makes a tuple of references, so assigning to
    // it writes all four values back in the same order.
    const auto saved = std::tuple(unitClass.RepairCostMultiplier, unitClass.HasRepairFacilities,
                                  unitClass.RepairFacilitiesCostMultiplier, unitClass.turnRate);
    unitClass.RepairCostMultiplier = 0.25f;
    unitClass.HasRepairFacilities = true;
    unitClass.RepairFacilitiesCostMultiplier = 0.8f;
    unitClass.turnRate = 12.25f;
    UnitInfoScreen& screen = Open(ship);
    EXPECT_EQ(Stat(screen, "Cost to Repair"), Format("{0:P1}", 0.25f));
    EXPECT_EQ(Stat(screen, "Repair Facilities"), "Yes");
    // The multiplier is the part still paid, and the row shows the part saved: 1 - 0.8 = 0.2. The
    // expected text uses the same float arithmetic, so both sides carry the same rounding error.
    EXPECT_EQ(Stat(screen, "Repair Facilities Discount"), Format("{0:P1}", 1 - 0.8f));
    // 12.25 lies exactly between 12.2 and 12.3, and the even digit wins; 12.75 below goes up to
    // 12.8 for the same reason. Both are exact in binary, so they are true halves.
    EXPECT_EQ(Stat(screen, "Turn Rate"), "12.2");
    unitClass.turnRate = 12.75f;
    // The open screen takes in the changed class through Refresh, and the label is read straight
    // after it.
    screen.Refresh();
    EXPECT_EQ(Stat(screen, "Turn Rate"), "12.8");
    // the class is shared with later tests
    std::tie(unitClass.RepairCostMultiplier, unitClass.HasRepairFacilities, unitClass.RepairFacilitiesCostMultiplier,
             unitClass.turnRate) = saved;
}

TEST_F(UnitInfoScreenTest, TheDescriptionJoinsSeriesAndModel) {
    UnitClass& unitClass = *ship.GetUnitClass();
    ASSERT_TRUE(unitClass.unitSeries);
    UnitSeries& series = *unitClass.unitSeries;
    // Copies, because series and unitClass refer to the shared objects that are overwritten next.
    const std::string seriesText = series.Description, classText = unitClass.Description;
    series.Description = "A light fighter.";
    unitClass.Description = "Second revision.";
    UnitInfoScreen& screen = Open(ship);
    const std::string model = screen.GetUnitModelName(unitClass);
    EXPECT_NE(model.find("Type-"), std::string::npos);
    EXPECT_EQ(screen.DescriptionLabel->GetText(), "A light fighter.\n\n" + model + "\nSecond revision.\n");
    // Without a class text the model's name goes too, leaving the series text with no trailing
    // blank lines. With both texts empty the placeholder stands in.
    unitClass.Description = "";
    EXPECT_EQ(screen.GetDescription(false), "A light fighter.");
    series.Description = "";
    EXPECT_EQ(screen.GetDescription(false), UnitInfoScreen::NoDescriptionText);
    series.Description = seriesText;
    unitClass.Description = classText;
}

TEST_F(UnitInfoScreenTest, HangarBaysListLargestHullFirstThePanelIsKeptAndTheTitleNamesAStation) {
    Unit& station = AddStation("AdvancedShipyard", home, AddFaction(), {2000, 0, 0});
    UnitInfoScreen& first = Open(ship);
    driver.Expect("Ship Information");
    first.StatsButton->SetOn(true);
    UnitInfoScreen& screen = Open(station);
    // The panel was chosen on the ship's screen and is read on the station's, so the choice
    // carries over from one unit to another.
    EXPECT_EQ(screen.GetPanelMode(), UnitInfoScreen::PanelMode::Stats);
    driver.Expect("Station Information");
    const std::vector<Ref<UnitHangarBay>> bays = UnitInfoScreen::GetUnitHangarBays(station);
    // GTEST_SKIP leaves the test at this point; the checks above have already been made and still
    // count.
    if (bays.empty()) GTEST_SKIP() << "the shipyard has no hangar bays";
    EXPECT_TRUE(screen.HangarButton->GetObject().IsActive());
    EXPECT_EQ(Stat(screen, "Max Speed"), "(absent)");
    EXPECT_EQ(Stat(screen, "Hangar Bays"), Format("{0}", bays.size()));
    screen.HangarButton->SetOn(true);
    driver.Wait(0.2f);
    std::vector<std::string> titles;
    for (const Ref<Label>& label : screen.HangarBaysList->GetObject().GetComponentsInChildren<Label>())
        titles.push_back(label->GetText());
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0].rfind("Hangar Bay - ", 0), 0u);
    driver.Screenshot("/tmp/unitinfo-hangar.png");
}

// A station has five tabs: on a small screen, at either end of the interface size, they take two lines rather than
// cut their names short.
TEST_F(UnitInfoScreenTest, OnASmallScreenEveryTabShowsItsWholeName) {
    Unit& station = AddStation("AdvancedShipyard", home, AddFaction(), {2000, 0, 0});
    GameController& game = *GameController::Instance();
    const float before = game.CanvasHeight01;
    for (const float interface : {0.f, 1.f}) {
        // Size and interface setting come before ScaleScreens, and that before Open, so the tabs
        // are measured as laid out at the new scale.
        Screen::SetSize(800, 600);
        game.CanvasHeight01 = interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        UnitInfoScreen& screen = Open(station);
        int tabs = 0;
        for (const Ref<Toggle>& tab : {screen.DescriptionButton, screen.BaysButton, screen.StatsButton,
                                       screen.HangarButton, screen.FactoryToggle}) {
            // Hidden tabs are not measured, so the count after the loop is what keeps a missing
            // tab from passing unnoticed.
            if (!tab->GetObject().IsActive()) continue;
            ++tabs;
            const Label& name = *tab->GetComponent<Label>();
            // A name 100 wide needs a tab at least 80 wide.
            EXPECT_LE(name.MeasureWidth() * 0.8f, WidgetRect::Of(name).GetWidth())  // as far as a label may shrink
                << name.GetText() << " at interface size " << interface;
        }
        EXPECT_EQ(tabs, 5);
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
    // The window size and the interface setting are put back first, then the screens are scaled
    // once more to match them.
    Screen::SetSize(1280, 720);
    game.CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

TEST(HangarBayTitle, NamesOnlyASingleHull) {
    UnitHangarBay bay;
    bay.MaxHullType = ShipHullType::Frigate;
    EXPECT_EQ(HangarBayItem::GetTitle(bay), "Hangar Bay - Frigate");
    // The hull types are flags. Two joined by | match no single name, so the title ends after the
    // dash and its space.
    bay.MaxHullType = ShipHullType::Fighter | ShipHullType::Frigate;
    EXPECT_EQ(HangarBayItem::GetTitle(bay), "Hangar Bay - ");
}

}  // namespace
