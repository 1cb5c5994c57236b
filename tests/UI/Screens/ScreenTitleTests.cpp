#include "Engine/Application/GameController.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "Support/SceneTest.h"
#include "UI/Controls/TextControls.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/UIController.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// A screen's title shares its bar with the back button and the dock header.
class ScreenTitleTest : public GameTest {
protected:
    ScreenTitleTest() {
        AddPlayer(ship);
        before = Game().CanvasHeight01;
        Game().CanvasHeight01 = 0.75f;  // a little larger than the least interface size
        UIController::Instance()->screenScaler->ScaleScreens();
    }
    ~ScreenTitleTest() override {
        Screen::SetSize(1280, 720);
        Game().CanvasHeight01 = before;
        UIController::Instance()->screenScaler->ScaleScreens();
    }

    // The title's label, once the screen has settled at that size.
    const Label& Title(const std::string& text, int width, int height) {
        Screen::SetSize(width, height);
        driver.Wait(0.5f);
        const std::vector<VisibleWidget> found = FindVisibleWidgets(text);
        EXPECT_FALSE(found.empty()) << text;
        return *found.front().Object->GetComponent<Label>();
    }
    static bool IsOneLine(const Label& title) {
        return title.MeasureText(title.GetPlainText()) <= WidgetRect::Of(title).GetWidth();
    }

    Sector& reach = AddSector("Indigo Reach");
    Sector& farReach = AddSector("Far Outer Indigo Reach");
    Faction& union_ = AddFaction(FactionType::None, "Joranth Union");
    Unit& yard = AddStation("AdvancedShipyard", reach, union_, {900, 0, 0});
    Unit& ship = AddShip("HornetA", reach, PlayerFaction());
    Driver driver{application};
    float before = 0;
};

// A title a little too long for its bar keeps one line at a smaller size rather than break in two.
TEST_F(ScreenTitleTest, ATitleALittleTooLongKeepsOneLineAtASmallerSize) {
    Screens::ShowSectorMapScreen(&reach);
    const Label& map = Title("Sector Map - Indigo Reach", 800, 600);
    EXPECT_TRUE(IsOneLine(map)) << map.GetFontSize();
    EXPECT_GE(map.GetFontSize(), 20);
    Screens::ShowSectorMapScreen(&farReach);
    const Label& far = Title("Sector Map - Far Outer Indigo Reach", 800, 600);
    EXPECT_TRUE(IsOneLine(far)) << far.GetFontSize();
    EXPECT_GE(far.GetFontSize(), 16);

    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    Screens::ShowCargoTradeScreen(&ship, &yard);
    const Label& market = Title("Cargo Trade with ", 1280, 720);
    EXPECT_TRUE(IsOneLine(market)) << market.GetText();
}

// A title of long words, such as a ship design's, breaks where it can: it still takes no more than two lines, so that
// it stays within its bar.
TEST_F(ScreenTitleTest, ATitleOfLongWordsTakesNoMoreThanTwoLines) {
    Sector& longWords = AddSector("Ashbourne-Marchetti-Xanthippe Gorlovka-Valderrama");
    Screens::ShowSectorMapScreen(&longWords);
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {1280, 720}}) {
        const Label& title = Title("Sector Map - Ashbourne", width, height);
        const float lines = title.MeasureHeight(WidgetRect::Of(title).GetWidth()) / title.MeasureHeight(MaxFloat);
        EXPECT_LT(lines, 2.5f) << width << "x" << height << " at size " << title.GetFontSize();
        EXPECT_GE(title.GetFontSize(), 11) << width << "x" << height;
    }
}

// The header's location gives way to a short title, which it must never squeeze.
TEST_F(ScreenTitleTest, TheLocationNeverSqueezesAShortTitle) {
    ship.GetComponents()->SetShipName("Errant Lantern of the Long Dawn");
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    Screens::ShowOrdersScreen(ship);
    const Label& orders = Title("Orders", 800, 600);
    driver.Wait(3);  // the location is written anew now and then
    EXPECT_TRUE(IsOneLine(orders));
    EXPECT_GE(orders.GetFontSize(), 20);
}

// The title of a screen is found as a search down its switched-on objects finds it, in the same order, whichever
// title was made first, and no longer once it is switched off, moved elsewhere or destroyed.
class ScreenTitleSearch : public SceneTest {
protected:
    Ref<ScreenTitle> TitleOf(std::string_view name) const {
        return screen->FindDescendant(name)->GetComponent<ScreenTitle>();
    }

    Ref<SceneObject> screen = Spawn(R"(
children:
  Body: {children: {Panel: {children: {Row: {}}}}}
  Bar: {active: false, children: {Title: {ScreenTitle: {}}}}
  Later: {children: {Heading: {ScreenTitle: {}}}})");
};

TEST_F(ScreenTitleSearch, FindsTheTitleThatASearchDownTheScreenFinds) {
    const Ref<SceneObject> bare = screen->FindDescendant("Body");
    EXPECT_FALSE(ScreenTitle::FindIn(*bare));
    EXPECT_EQ(ScreenTitle::FindIn(*screen), TitleOf("Heading")) << "the bar is switched off";

    // The bar's title is made after the other, but it comes first under the screen.
    screen->FindDescendant("Bar")->SetActive(true);
    EXPECT_EQ(ScreenTitle::FindIn(*screen), TitleOf("Title"));
    EXPECT_EQ(ScreenTitle::FindIn(*screen->FindDescendant("Later")), TitleOf("Heading"));

    const Ref<ScreenTitle> title = TitleOf("Title");
    title->GetObject().SetParent(screen->FindDescendant("Row"));
    EXPECT_EQ(ScreenTitle::FindIn(*screen), title) << "the body comes before the bar";
    EXPECT_EQ(ScreenTitle::FindIn(*bare), title);
    title->GetObject().SetParent(SceneObject::Create("Elsewhere"));
    EXPECT_EQ(ScreenTitle::FindIn(*screen), TitleOf("Heading"));
    EXPECT_FALSE(ScreenTitle::FindIn(*bare));

    screen->FindDescendant("Later")->SetActive(false);
    EXPECT_FALSE(ScreenTitle::FindIn(*screen));
    screen->FindDescendant("Later")->SetActive(true);
    Destroy(screen->FindDescendant("Heading"));
    StepFrames();
    EXPECT_FALSE(ScreenTitle::FindIn(*screen));
}

// A screen that is switched off, whose titles may never have been active, is searched as it stands.
TEST_F(ScreenTitleSearch, ASwitchedOffScreenIsSearchedAsItStands) {
    const Ref<SceneObject> hidden = Spawn("{active: false, children: {Bar: {children: {Title: {ScreenTitle: {}}}}}}");
    EXPECT_EQ(ScreenTitle::FindIn(*hidden), hidden->FindDescendant("Title")->GetComponent<ScreenTitle>());
}

}  // namespace
