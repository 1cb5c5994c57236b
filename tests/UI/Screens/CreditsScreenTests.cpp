#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

class CreditsScreenTest : public GameTest {
protected:
    ~CreditsScreenTest() override { Screen::SetSize(1280, 720); }

    Driver driver{application};
};

// On a wide screen a paragraph of the credits keeps to a readable width rather than run across the whole panel.
TEST_F(CreditsScreenTest, OnAWideScreenAParagraphKeepsToAReadableWidth) {
    Screen::SetSize(1920, 1080);
    ScreenNavigatorExtensions::ShowCreditsScreen();
    driver.Wait(0.5f);
    const std::vector<VisibleWidget> found = FindVisibleWidgets("Unchartered Space and its forty sectors");
    ASSERT_FALSE(found.empty());
    const Label& paragraph = *found.front().Object->GetComponent<Label>();
    EXPECT_LE(WidgetRect::Of(paragraph).GetWidth(), 960);
    EXPECT_GT(paragraph.MeasureHeight(WidgetRect::Of(paragraph).GetWidth()), 1.5f * paragraph.MeasureHeight(1e6f));
}

}  // namespace
