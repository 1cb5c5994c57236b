/*
 * Tests the scratchcard lottery from its prize table up to the played card. The model tests build
 * a small table and check its sums, the drawing of a prize and the filling of the slots, with
 * seeded generators so that each run sees the same numbers. The screen tests dock the player at a
 * bar, buy a card and rub the cover with drags, comparing credits and the result text with the
 * prize that was drawn. The last test checks the two result texts alone.
 */
#include <map>

#include "Engine/Application/GameController.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Scratchcard/ScratchcardScreen.h"
#include "UI/Screens/Scratchcard/Scratchcards.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

// The table of a small lottery: 10 % of cards win, and a card returns 280 on average.
class ScratchcardModelTest : public SceneTest {
protected:
    // The tickets add up to 100, so a count is also a percentage. The four prizes without tickets
    // can't be drawn, but they give the generator more values to fill slots with.
    ScratchcardModelTest() {
        setup = NewSceneObject<ScratchcardSetup>();
        for (const auto& [value, tickets] :
             std::vector<std::pair<int, int>>{{10000, 1}, {2000, 9}, {0, 90}, {500, 0}, {200, 0}, {100, 0}, {50, 0}}) {
            const Ref<ScratchcardPrize> prize = NewSceneObject<ScratchcardPrize>(setup->GetObject());
            prize->PrizeValue = value;
            prize->TicketCount = tickets;
            setup->Prizes.push_back(prize);
        }
    }
    // Gives an empty Ref when the table has no such value. PrizeOf(0) is a real entry, the one for
    // a card that does not win.
    Ref<ScratchcardPrize> PrizeOf(int value) const {
        for (const Ref<ScratchcardPrize>& prize : setup->Prizes)
            if (prize->PrizeValue == value) return prize;
        return {};
    }
    static std::map<int, int> CountValues(const ScratchcardGenerator::Slots& slots) {
        std::map<int, int> counts;
        // An empty slot is counted under -1, which keeps it apart from the prize worth 0.
        for (const Ref<ScratchcardPrize>& slot : slots) ++counts[slot ? slot->PrizeValue : -1];
        return counts;
    }

    Ref<ScratchcardSetup> setup;
};

TEST_F(ScratchcardModelTest, TheLotteryPaysAsItsTicketsSay) {
    EXPECT_EQ(setup->GetNumTickets(), 100);
    // One ticket of 10000 and nine of 2000 make 28000.
    EXPECT_EQ(setup->GetTotalWinnings(), 28000);
    EXPECT_EQ(setup->GetTotalWinnings() / setup->GetNumTickets(), 280);
    // 100 tickets at 1000 credits bring in 100000, less the 28000 paid out. The fixture sets no
    // price, so this rests on the setup's default.
    EXPECT_EQ(setup->GetProfit(), 72000);

    RandomGenerator random(5);
    std::map<int, int> drawn;
    constexpr int Cards = 20000;
    for (int i = 0; i < Cards; ++i) ++drawn[ScratchcardDrawer::Draw(*setup, random)->PrizeValue];
    // For 20000 cards the expected counts are 18000, 1800 and 200, with 200, 200 and 60 allowed
    // either way.
    EXPECT_NEAR(drawn[0], Cards * 0.9, Cards * 0.01);
    EXPECT_NEAR(drawn[2000], Cards * 0.09, Cards * 0.01);
    EXPECT_NEAR(drawn[10000], Cards * 0.01, Cards * 0.003);
    EXPECT_EQ(drawn.count(500), 0u);  // prizes without tickets only fill slots
}

// Even cards win 2000 and odd ones win nothing, on nine slots with three equal prizes for a win. A
// losing card can be filled because six values above 0, at most twice each, give 12 places; a
// winning one needs six more slots, and the five other values give 10.
TEST_F(ScratchcardModelTest, OnlyTheDrawnPrizeShowsThreeTimes) {
    RandomGenerator random(11);
    for (int card = 0; card < 200; ++card) {
        const bool wins = card % 2 == 0;
        const ScratchcardGenerator::Slots slots =
            ScratchcardGenerator::Generate(random, wins ? PrizeOf(2000) : PrizeOf(0), setup->Prizes, 9, 3);
        ASSERT_EQ(slots.size(), 9u);
        const std::map<int, int> counts = CountValues(slots);
        EXPECT_EQ(counts.count(-1), 0u);  // every slot filled
        EXPECT_EQ(counts.count(0), 0u);   // "no win" is never shown
        for (const auto& [value, count] : counts) {
            if (wins && value == 2000)
                EXPECT_EQ(count, 3);
            else
                EXPECT_LE(count, 2) << value;
        }
    }
}

TEST_F(ScratchcardModelTest, ATableTooSmallToFillACardIsAnErrorNotAHang) {
    // Without the 0 two values remain, and at most two of each fill 4 of the 9 slots, so no valid
    // card exists.
    std::vector<Ref<ScratchcardPrize>> few = {PrizeOf(0), PrizeOf(500), PrizeOf(200)};
    RandomGenerator random(3);
    // Declared before the call, so that it is in place when Generate reports the error. The result
    // must still have nine slots.
    ExpectedError error("too few prizes");
    const ScratchcardGenerator::Slots slots = ScratchcardGenerator::Generate(random, PrizeOf(0), few, 9, 3);
    EXPECT_EQ(slots.size(), 9u);
}

class ScratchcardScreenTest : public GameTest {
protected:
    // The balance covers the 1,000 credit card and leaves 9000, the figure later checks start
    // from. The statistics are created here because a test reads them through Stats directly.
    ScratchcardScreenTest() {
        Sector& home = AddSector("Home");
        Unit& bar = AddStation("Bar", home, AddFaction(FactionType::None, "Keepers"), {0, 0, 0});
        Unit& ship = AddShip("HornetA", home, PlayerFaction(), {200, 0, 0});
        EXPECT_TRUE(ship.GetComponents()->TryDockInUnit(bar));
        AddPlayer(ship);
        PlayerFaction().SetCredits(10000);
        PlayerFaction().GetOrCreateStats();
        driver.Wait(0.3f);
    }
    ScratchcardScreen& Open() {
        driver.Tap("Scratch Cards");
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<ScratchcardScreen>();
    }
    // Strokes across the cover, row by row, until the given fraction is off.
    void RubUntil(ScratchcardScreen& screen, float fraction) {
        // Progress is checked before each stroke, so rubbing stops at the first row that takes it
        // past the fraction, or at the bottom of the cover. For a cover 300 high the strokes lie
        // 8, 38 and so on to 278 from its edge, ten at most. A later call starts again from the
        // first row. The y values are turned over because the driver counts from the window's
        // other edge.
        const Rect cover = WidgetRect::Of(*screen.Overlay).GetScreenRect();
        const float windowHeight = static_cast<float>(Screen::GetHeight());
        for (float y = cover.y + 8; y < cover.y + cover.height && screen.Overlay->GetProgress() <= fraction; y += 30) {
            const Vector2 from{cover.x + 4, windowHeight - y}, to{cover.x + cover.width - 4, windowHeight - y};
            driver.Drag(from, to, 0.3f);
        }
    }

    Driver driver{application};
};

TEST_F(ScratchcardScreenTest, ACardCostsItsPriceAndPaysOnlyOnceMostOfItIsRubbedOff) {
    ScratchcardScreen& screen = Open();
    ASSERT_TRUE(screen.faction);
    EXPECT_TRUE(screen.Overlay->GetObject().IsActive());
    EXPECT_FALSE(screen.ResultLabel->GetObject().IsActive());
    driver.Tap("Buy (1,000 Cr)");
    driver.Wait(0.2f);
    EXPECT_EQ(PlayerFaction().GetCredits(), 9000);
    // Kept from before the rubbing, since the screen drops its current prize once the card is
    // finished, and the checks below still need it.
    const Ref<ScratchcardPrize> prize = screen.GetCurrentPrizeResult();
    ASSERT_TRUE(prize);
    ASSERT_EQ(screen.GetPrizeItems().size(), 9u);
    EXPECT_FALSE(screen.BuyTicketButton->GetObject().IsActive());

    // Goes just past one half, which must leave the prize pending; the next call continues to just
    // over 0.81, which must settle it.
    RubUntil(screen, 0.5f);
    driver.Wait(0.2f);
    EXPECT_TRUE(screen.GetCurrentPrizeResult());  // half is not enough
    RubUntil(screen, 0.81f);
    driver.Wait(0.2f);
    EXPECT_FALSE(screen.GetCurrentPrizeResult());
    ASSERT_TRUE(screen.ResultLabel->GetObject().IsActive());
    EXPECT_EQ(screen.ResultLabel->GetText(), ScratchcardScreen::GetResultText(&*prize));
    // The prize is random here, so the expected balance is worked out from it: 9000 after a losing
    // card, 11000 after a prize of 2000.
    EXPECT_EQ(PlayerFaction().GetCredits(), 9000 + std::max(0, prize->PrizeValue));
    EXPECT_EQ(PlayerFaction().Stats->ScratchcardsScratched, 1);
    int shown = 0;
    // Each comparison adds 0 or 1. A losing card gives 0, not 3, because its own prize is not
    // among those shown in the slots.
    for (const Ref<ScratchcardPrizeItem>& item : screen.GetPrizeItems()) shown += item->GetPrize() == prize;
    EXPECT_EQ(shown, prize->IsWinner() ? 3 : 0);

    // The finished card stays a while, then the cover comes back.
    driver.Wait(5);
    EXPECT_FALSE(screen.GetPrizeItems().front()->GetObject().IsActiveSelf());
    EXPECT_EQ(screen.Overlay->GetErasedPixelsCount(), 0);
}

// On a 4:3 screen there is less room beside the prizes than the card takes: it is drawn smaller, whole and clear of
// them, and rubs off as well as at its own size.
TEST_F(ScratchcardScreenTest, OnASmallScreenTheCardStandsWholeBesideThePrizes) {
    GameController& game = *GameController::Instance();
    // Stores the old scale while setting the new one, so that the end of the test can put it back.
    // Window size and scale are both changed before ScaleScreens, and the screen is opened after
    // it.
    const float before = std::exchange(game.CanvasHeight01, 0.f);  // the largest interface
    Screen::SetSize(800, 600);
    UIController::Instance()->screenScaler->ScaleScreens();
    ScratchcardScreen& screen = Open();
    driver.Wait(0.2f);
    const Rect card = WidgetRect::Of(*screen.ScratchcardRoot).GetScreenRect();
    const Rect prizes = WidgetRect::Of(*screen.ResultLabel->GetObject().GetParent()).GetScreenRect();
    EXPECT_GE(card.x, 0);
    // The card's right edge must lie strictly left of the prize panel, so the two may not even
    // touch.
    EXPECT_LT(card.GetMax().x, prizes.x);
    EXPECT_GT(card.width, 300);  // still a card to rub, not a stamp
    driver.Tap("Buy (1,000 Cr)");
    driver.Wait(0.2f);
    const Ref<ScratchcardPrize> prize = screen.GetCurrentPrizeResult();
    ASSERT_TRUE(prize);
    RubUntil(screen, 0.81f);
    driver.Wait(0.2f);
    EXPECT_FALSE(screen.GetCurrentPrizeResult());
    EXPECT_EQ(PlayerFaction().GetCredits(), 9000 + std::max(0, prize->PrizeValue));
    // Size and scale are put back first and ScaleScreens called last, so that it works from both.
    Screen::SetSize(1280, 720);
    game.CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

TEST_F(ScratchcardScreenTest, ThePoorCannotBuy) {
    // One credit below the price, and set before the screen opens.
    PlayerFaction().SetCredits(999);
    ScratchcardScreen& screen = Open();
    driver.Wait(0.1f);
    EXPECT_FALSE(screen.BuyTicketButton->IsInteractable());
}

TEST(ScratchcardTexts, ResultTexts) {
    // No scene is needed, as the text depends on the prize alone. The first prize keeps its
    // default value, which must read as a loss.
    ScratchcardPrize none, win;
    win.PrizeValue = 2000;
    EXPECT_EQ(ScratchcardScreen::GetResultText(&none), "You did not win this time... better luck next time!");
    EXPECT_EQ(ScratchcardScreen::GetResultText(&win), "Congratulations, you won 2,000 credits!");
}

}  // namespace
