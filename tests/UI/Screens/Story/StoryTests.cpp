/*
 * Opens the story screen on top of a plain root screen and checks which page label shows and which
 * page buttons are offered. The tests turn pages by a tap or by calling the screen's own methods,
 * then read the label cycler's index and the active flags of labels and buttons.
 */
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/Controls/TextControls.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Story/StoryUI.h"
#include "drive/Driver.h"

namespace {

class StoryTest : public GameTest {
protected:
    StoryUI& Open() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::Show<StoryUI>();
        driver.Wait(0.2f);
        // The screen is looked up only after the wait, because the reference comes from whatever
        // screen is current at that moment.
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<StoryUI>();
    }

    static bool Shown(const Ref<Button>& button) { return button->GetObject().IsActiveSelf(); }

    Driver driver{application};
};

TEST_F(StoryTest, PagesTurnFromTheFirstToTheLastAndBackWithoutWrapping) {
    StoryUI& story = Open();
    const SimpleLabelCycler& pages = *story.PageCycler;
    ASSERT_EQ(pages.Labels.size(), 3u);
    EXPECT_EQ(pages.CurIndex, 0);
    EXPECT_TRUE(pages.Labels[0]->GetObject().IsActiveSelf());
    EXPECT_FALSE(pages.Labels[1]->GetObject().IsActiveSelf());
    EXPECT_TRUE(Shown(story.NextTextButton));
    EXPECT_FALSE(Shown(story.PreviousTextButton));

    driver.Tap("Next");
    EXPECT_EQ(pages.CurIndex, 1);
    EXPECT_TRUE(Shown(story.NextTextButton));
    EXPECT_TRUE(Shown(story.PreviousTextButton));
    EXPECT_FALSE(pages.Labels[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(pages.Labels[1]->GetObject().IsActiveSelf());

    story.NextText();
    EXPECT_EQ(pages.CurIndex, 2);
    EXPECT_FALSE(Shown(story.NextTextButton));
    EXPECT_TRUE(Shown(story.PreviousTextButton));

    // Two steps back from the last page: index 2, then 1, then 0, where the previous button must
    // go.
    story.PreviousText();
    story.PreviousText();
    EXPECT_EQ(pages.CurIndex, 0);
    EXPECT_FALSE(Shown(story.PreviousTextButton));
}

TEST_F(StoryTest, AOnePageStoryOffersNoButtons) {
    StoryUI& story = Open();
    story.PageCycler->Labels.resize(1);
    // Shrinking the list directly leaves the buttons alone, so their state is refreshed by hand.
    // Index 0 is now both first and last page.
    story.UpdateCycleButtonStates();
    EXPECT_FALSE(Shown(story.NextTextButton));
    EXPECT_FALSE(Shown(story.PreviousTextButton));
}

}  // namespace
