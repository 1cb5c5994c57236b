/*
 * Drives the screen navigator, message boxes, the popup menu and modal windows in a booted game.
 * Tests build small screens from inline templates, open them, then act as a player would, by key
 * or by a tap on visible text, and check which screen is current, which objects still exist and
 * how the others are dimmed. A change of screen may take several frames, so helpers and tests play
 * some time before they look at its outcome. The navigator, the controller and the time scale are
 * reached through global access, so what one step leaves there is what the next one meets.
 */
#include "Math/Rect.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Entry/RenameUnitScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/Pickers/UnitPickerScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class NavigationTest : public BootedTest {
protected:
    // A fixture is built anew for every test, so a speed of 0 or 8 left by one test does not carry
    // into the next.
    NavigationTest() { Time::SetScale(1); }

    static ScreenNavigator& Navigator() { return UI::GetNavigator(); }
    static UIController& Controller() { return *UIController::Instance(); }

    // A screen with one button, both named after the title, made current as a button's click would make it.
    Ref<ScreenBase> Open(const std::string& title, const std::string& settings = "") {
        // Doubled braces come out as single ones, so the settings land inside a map:
        // "KeepInMemory: true" gives "ScreenBase: {KeepInMemory: true}", and no settings give
        // "ScreenBase: {}".
        const Ref<ScreenBase> screen = Spawn(Format(R"(
from: UI/Theme/_Screen
Title: {0} screen
ScreenBase: {{{1}}}
children:
  Frame/Actions/Act: {{from: UI/Theme/Button, Text: {0} button}})",
                                                    title, settings))
                                           ->GetComponent<ScreenBase>();
        Navigator().NavigateToScreen(screen);
        return screen;
    }

    // The same, with the frames of its transition played.
    Ref<ScreenBase> Push(const std::string& title, const std::string& settings = "") {
        const Ref<ScreenBase> screen = Open(title, settings);
        driver.Wait(0.3f);
        return screen;
    }

    Driver driver{application};
};

TEST_F(NavigationTest, CoveredScreensHideAndLeavingOnesAreDestroyedUnlessKept) {
    const Ref<ScreenBase> root = Push("Root");
    // With the root alone there is nothing to go back to.
    EXPECT_FALSE(Navigator().BackButton->GetObject().IsActive());
    const Ref<ScreenBase> kept = Push("Kept", "KeepInMemory: true");
    const Ref<ScreenBase> passing = Push("Passing", "KeepInNavigationStack: false");
    const Ref<ScreenBase> top = Push("Top");
    // A Ref turns false once its object is destroyed, so holding one here does not keep the screen
    // alive. Passing goes as soon as Top covers it, while Kept is only hidden.
    EXPECT_FALSE(passing);
    EXPECT_FALSE(driver.IsVisible("Kept screen"));

    // The stack is now Root, Kept, Top, so going back from Top lands on Kept and not on Passing.
    driver.PressKey(Key::Escape);
    EXPECT_FALSE(top);
    EXPECT_TRUE(kept->IsCurrentScreen());
    driver.Tap("Back");
    EXPECT_TRUE(root->IsCurrentScreen());
    // Kept can still be asked after it was left, because KeepInMemory spares it from destruction.
    EXPECT_FALSE(kept->IsShown());
    EXPECT_EQ(root->GetCanvasGroupAlpha(), 1);
}

TEST_F(NavigationTest, OneEscapeClosesOneScreenAndAScreenMayRefuse) {
    // Without fades a change of screen has no transition to wait for, so Lower can become current
    // while the same key press is still being handed out. KeepInMemory lets Upper be left and
    // opened again.
    const std::string instant = "FadeIn: false, FadeOut: false, KeepInMemory: true";
    Push("Root");
    // The upper screen is the older, so that it sees the key first.
    const Ref<ScreenBase> upper = Push("Upper", instant);
    upper->NavigateBack();
    const Ref<ScreenBase> lower = Push("Lower", instant);
    // The stack is now Root, Lower, Upper, although Upper was created before Lower. One Escape
    // must stop at Lower and not run on to Root.
    Navigator().NavigateToScreen(upper);
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(lower->IsCurrentScreen());

    // The flag is passed by reference, so setting it refuses the step back.
    lower->NavigatingBack.Subscribe([](ScreenBase&, bool& cancel) { cancel = true; });
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(lower->IsCurrentScreen());
}

TEST_F(NavigationTest, PausingScreensGiveTheEarlierSpeedBackHoweverTheyLeave) {
    const Ref<ScreenBase> root = Push("Root");
    // The third way takes First out from under Second, which still pauses, so time must stay at 0
    // until Second goes too.
    const std::function<void(ScreenBase&)> waysOut[] = {
        [&](ScreenBase&) { Navigator().NavigateBackTo(*root); },
        [&](ScreenBase&) { Navigator().NavigateToRootScreen(root); },
        [&](ScreenBase& first) {
            Navigator().RemoveFromNavigationStack(first);
            EXPECT_EQ(Time::GetScale(), 0);
            Navigator().NavigateBackTo(*root);
        },
    };
    // A speed other than 1 tells giving back the earlier speed from merely resetting to normal.
    Time::SetScale(8);
    for (const auto& leave : waysOut) {
        Push("Plain");
        const Ref<ScreenBase> first = Push("First", "PauseWhenShown: true");
        // Second opens when time already stands at 0. If that 0 were taken for the earlier speed,
        // leaving would keep the game paused instead of returning it to 8.
        Push("Second", "PauseWhenShown: true");
        EXPECT_EQ(Time::GetScale(), 0);
        leave(*first);
        EXPECT_EQ(Time::GetScale(), 8);
    }
}

TEST_F(NavigationTest, DestroyingAScreenInTheStackRenumbersThoseAbove) {
    const Ref<ScreenBase> root = Push("Root"), middle = Push("Middle"), top = Push("Top");
    middle->SafeDestroy();
    // Root, Middle and Top had indices 0, 1 and 2; with Middle gone Top moves down to 1, and its
    // step back must reach Root at 0.
    EXPECT_EQ(top->GetNavigationStackIndex(), 1);
    top->NavigateBack();
    EXPECT_TRUE(root->IsCurrentScreen());
}

TEST_F(NavigationTest, AScreenWithoutAFadeInComesBackWholeFromItsFadeOut) {
    const Ref<ScreenBase> root = Push("Root", "FadeIn: false");
    // Going there and back with no frame between turns Root round at the very start of its
    // fade-out. Having no fade-in, it has no later animation to bring its alpha back to 1.
    Navigator().NavigateToScreen<RenameUnitScreen>()->NavigateBack();
    Navigator().NavigateToScreen<UnitPickerScreen>()->NavigateBack();
    driver.Wait(0.5f);
    EXPECT_EQ(root->GetCanvasGroupAlpha(), 1);
}

TEST_F(NavigationTest, RequestsReuseByTheirModeAndLoadingShowsNothing) {
    const Ref<RenameUnitScreen> loaded = Navigator().LoadScreen<RenameUnitScreen>();
    StepFrames(3);
    EXPECT_FALSE(Navigator().GetCurrentScreen());

    EXPECT_EQ(Navigator().NavigateToScreen<RenameUnitScreen>(), loaded);
    // The loaded screen is already in the stack, so this mode must pass it over and supply
    // another.
    EXPECT_NE(Navigator().NavigateToScreen<RenameUnitScreen>(ReuseScreenMode::IfNotInNavigationStack), loaded);
    // The default mode returns to the loaded screen, and the size of 1 below shows that the second
    // one left the stack.
    EXPECT_EQ(Navigator().NavigateToScreen<RenameUnitScreen>(), loaded);
    EXPECT_EQ(Navigator().GetNavigationStack().size(), 1u);

    // Declared ahead of the request, since the request is what raises the error.
    const ExpectedError error("Could not find screen prefab for type of Nonsense");
    EXPECT_FALSE(Navigator().NavigateToScreen(ScreenNavigationRequest{"Nonsense"}));
}

TEST_F(NavigationTest, AMessageBoxDimsAndLocksTheScreenBelowAndMayShowTheNext) {
    const Ref<ScreenBase> below = Push("Root");
    // The callback opens a second box while the first is still handling its OK, so closing the
    // first must not take the new one with it.
    Controller().ShowConfirmation("Sure?", "Question", [] { Controller().ShowMessageBox("Done"); });
    // Escape does not answer a confirmation: the question is still there afterwards.
    driver.PressKey(Key::Escape);
    driver.Expect("Sure?");
    EXPECT_EQ(below->GetCanvasGroupAlpha(), Game().FadedScreenAlpha);
    EXPECT_FALSE(below->GetComponentInChildren<Button>()->CanInteract());

    driver.Tap("OK");
    driver.Expect("Done");
    driver.PressKey(Key::Return);
    driver.Tap("Root button");
    EXPECT_EQ(below->GetCanvasGroupAlpha(), 1);
}

TEST_F(NavigationTest, AScreenOpenedFromAMessageBoxCoversWhatTheBoxDimmed) {
    Push("Root");
    // The box only dims Root, but the picker opened from it must hide Root altogether. Going back
    // then leads to Root itself, with its button usable again.
    Controller().ShowConfirmation("Sure?", "", [] { Navigator().NavigateToScreen<UnitPickerScreen>(); });
    driver.Tap("OK");
    driver.ExpectGone("Root screen");
    driver.Tap("Back");
    driver.Tap("Root button");
}

TEST_F(NavigationTest, MessageBoxesWorkAfterAScenarioChange) {
    const Ref<MessageBoxScreen> earlier = Controller().GetMessageBoxScreen();
    StartScene("from: Scenes/_World");
    // The new scene destroys the earlier box, and without that the rest would prove nothing about
    // making another.
    ASSERT_FALSE(earlier);
    Controller().ShowError("Engine room on fire");
    driver.Expect("Engine room on fire");
}

TEST_F(NavigationTest, HelpListsEachDescribedResourceOnce) {
    const Ref<ScreenBase> screen = Spawn(R"(
from: UI/Theme/_Screen
ScreenBase: {CustomHelpTransform: "@Prices"}
HelpResource: {Title: Trading, Description: Buy low.}
HelpResourceItem: {HelpResource: "@."}
children:
  Prices:
    active: false
    HelpResource: {Title: Prices, Description: Green is cheap.}
    HelpResourceItem: {HelpResource: "@Prices"}
  Blank: {HelpResource: {Title: Nothing}, HelpResourceItem: {HelpResource: "@Blank"}})")
                                       ->GetComponent<ScreenBase>();
    screen->HelpButtonClick();
    // The screen's own title heads the box and its description comes first. Prices is listed once
    // and in spite of being inactive, while Blank is left out for having no description.
    EXPECT_EQ(Controller().GetMessageBoxScreen()->GetText(), "Buy low.\n\n<b>Prices</b>\nGreen is cheap.");
    driver.Expect("Trading");
}

TEST_F(NavigationTest, ScaleAndMarginsMoveOpenAndLaterScreensAndTapsStillLand) {
    const auto buttonOf = [](Ref<ScreenBase> screen) {
        return WidgetRect::Of(*screen->GetComponentInChildren<Button>()).GetScreenRect();
    };
    // Sets one end of the height range as the baseline; a changed setting is applied by calling
    // ScaleScreens.
    Game().CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    const Ref<ScreenBase> open = Push("Same");
    const Rect before = buttonOf(open);

    Game().CanvasHeight01 = 1;
    UIController::Instance()->screenScaler->ScaleScreens();
    ScreenNavigatorExtensions::ShowAdjustSafeAreaScreen();
    // 1279 is the last column of a screen 1280 wide, so the drag takes the slider to its maximum.
    driver.Drag(driver.Locate("Right/Slider"), {1279, 360});
    driver.Tap("Done");
    EXPECT_EQ(Game().UISafeAreaRight, Game().MaxUIScaleValue);
    EXPECT_LT(buttonOf(open).height, before.height);
    // The margin is a share of the width: a maximum of 0.1, say, would keep the button left of
    // 1152.
    EXPECT_LT(buttonOf(open).GetMax().x, 1280 * (1 - Game().MaxUIScaleValue));

    const Ref<ScreenBase> later = Push("Same");
    EXPECT_EQ(buttonOf(later), buttonOf(open));
    // Both screens have a "Same button" but only the later one's goes back, so ending on the first
    // proves that the tap hit the right one.
    later->GetComponentInChildren<Button>()->Clicked.Subscribe(*later, &ScreenBase::NavigateBack);
    driver.Tap("Same button");
    EXPECT_TRUE(open->IsCurrentScreen());
}

// A tap inside the menu closes it 0.3 s of real time later, so that the option has its click, while the game is
// paused and whether or not the press has ended; a tap elsewhere, another screen or hiding the menu closes it at once.
TEST_F(NavigationTest, APopupMenuClosesWhereItsSelectionOrScreenMovesOnOrWhenHidden) {
    const Ref<ScreenBase> screen = Spawn(R"(
from: UI/Theme/_Screen
ScreenBase: {}
children:
  Frame/Actions/Menu:
    from: UI/Theme/PopupMenu
    children:
      Items/Stay: {from: UI/Theme/MenuItem, Text: Stay here}
      Items/Leave: {from: UI/Theme/MenuItem, Text: Go elsewhere})")
                                       ->GetComponent<ScreenBase>();
    Navigator().NavigateToScreen(screen);
    driver.Wait(0.3f);
    PopupMenu& menu = *screen->GetComponentInChildren<PopupMenu>();
    int stays = 0;
    const auto open = [&] {
        if (!menu.IsMenuActive()) driver.Tap("Menu");
        ASSERT_TRUE(menu.IsMenuActive());
    };
    open();
    menu.ToggleTarget->GetChildren()[0]->GetComponent<Button>()->Clicked.Subscribe([&] { ++stays; });
    // Uses Open because the click arrives while the driver is already playing frames; Push would
    // wait for more from inside the handler.
    menu.ToggleTarget->GetChildren()[1]->GetComponent<Button>()->Clicked.Subscribe([&] { Open("Other"); });

    // At a speed of 0 a delay counted in game time would never end.
    Time::SetScale(0);
    driver.Tap("Stay here");  // down, up and a quarter of a second
    EXPECT_EQ(stays, 1);
    EXPECT_TRUE(menu.IsMenuActive());
    // 0.25 s of the tap and this 0.05 s make up the 0.3 s.
    driver.Wait(0.05f);
    EXPECT_FALSE(menu.IsMenuActive());

    // A press held on an option outlasts the menu: it goes at 0.3 s, with the button still down.
    open();
    driver.Hold(driver.Locate("Stay here"), 1);
    EXPECT_FALSE(menu.IsMenuActive());
    // The menu went before the release, so the held press never became a click.
    EXPECT_EQ(stays, 1);

    // Reopened before the delay is up, it still closes when the delay ends.
    open();
    driver.Tap("Stay here");
    menu.ToggleMenu(true);
    driver.Wait(0.05f);
    EXPECT_FALSE(menu.IsMenuActive());
    Time::SetScale(1);

    open();
    // A point near the left edge, away from the menu, closes it with no wait.
    driver.Tap(Vector2{5, 300});
    EXPECT_FALSE(menu.IsMenuActive());

    open();
    menu.GetObject().GetParent()->SetActive(false);
    menu.GetObject().GetParent()->SetActive(true);
    EXPECT_FALSE(menu.IsMenuActive());

    open();
    driver.Tap("Go elsewhere");
    driver.Wait(0.1f);  // the rest of the tap's three tenths of a second
    EXPECT_FALSE(screen->IsCurrentScreen());
    EXPECT_FALSE(menu.IsMenuActive());
}

TEST_F(NavigationTest, AModalWindowAuthoredInactiveStaysOpenAtItsFirstOpening) {
    const Ref<SceneObject> root = Spawn(R"(
from: UI/Theme/Canvas
children:
  Window: {active: false, Button: {}, ModalWindow: {DeselectionButton: "@Window"}})");
    ModalWindow& window = *root->GetComponentInChildren<ModalWindow>(Inactive::Include);
    // This first activation also runs the window's start-up, which must not close it again.
    window.ToggleActive();
    EXPECT_TRUE(window.GetObject().IsActive());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(window.GetObject().IsActive());

    // Opening asks every time, even when open already, and the last to answer decides; closing never asks.
    int asked = 0;
    bool lastAnswer = false;
    // Refuses every time, but the subscriber after it overwrites the answer, so lastAnswer alone
    // decides.
    window.Opening.Subscribe([&](ModalWindow&, bool& mayOpen) { ++asked, mayOpen = false; });
    window.Opening.Subscribe([&](ModalWindow&, bool& mayOpen) { mayOpen = lastAnswer; });
    window.ToggleActive(true);
    EXPECT_FALSE(window.GetObject().IsActive());
    lastAnswer = true;
    window.ToggleActive(true);
    // Already open, yet asked again: one refusal and two consents make the 3 expected below.
    window.ToggleActive(true);
    EXPECT_TRUE(window.GetObject().IsActive());
    EXPECT_EQ(asked, 3);
    window.ToggleActive(false);
    EXPECT_FALSE(window.GetObject().IsActive());
    EXPECT_EQ(asked, 3);
}

}  // namespace
