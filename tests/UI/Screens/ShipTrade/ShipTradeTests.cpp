/*
 * Follows a docked player through buying and selling ships at a station owned by another faction.
 * Purchases go from the dealer's list to the buying screen, or straight to that screen with an
 * offer made by hand, and are checked by the player's credits, units and local unit. Other tests
 * cover price rounding, the handler a purchase is reported to, the way to the designs screen and
 * the size of the ship's picture. Prices and credits are read before a deal, so that the change
 * can be compared with them.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Files.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/ExpectedError.h"
#include "Support/FilePermissionsHeld.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ShipTrade/SellShipScreen.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"
#include "UI/Screens/ShipTrade/ShipTraderItemWrapper.h"
#include "UI/Screens/Variants/ManageUnitVariantsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

// Gives each test a shipyard of a dealer faction in an otherwise empty sector. The player is not
// there until a test calls DockPlayerAtYard, which the price and classification tests do without.
class ShipTrade : public GameTest {
protected:
    ShipTrade() { Time::SetScale(1); }

    // The order of these members matters: the yard's initialiser uses the sector and the dealers,
    // so both must be declared above it.
    Sector& home = AddSector("Home");
    Faction& dealers = AddFaction(FactionType::None, "Dealers");
    Unit& yard = AddStation("Shipyard", home, dealers);
    Driver driver{application};

    // Call this before opening a trade screen. The returned ship is the one the player sits in,
    // and so the one the selling screen offers to sell.
    Unit& DockPlayerAtYard() {
        Unit& own = AddShip("HornetA", home, PlayerFaction(), {600, 0, 0});
        AddPlayer(own);
        own.GetComponents()->TryDockInUnit(yard);
        return own;
    }
};

// Rounding goes up and never past an exact multiple. Were the step 100, a cost of 4001 would
// become 4100 while 4000 stayed 4000.
TEST_F(ShipTrade, PricesRoundUpToTheStep) {
    EngineKVO& engine = Engine();
    const int step = engine.EconomySettings->ShipSaleRounding;
    EXPECT_EQ(ShipBuyScreen::GetItemSaleCostPerUnit(engine, step * 40 + 1, {}, {}), step * 41);
    EXPECT_EQ(ShipBuyScreen::GetItemSaleCostPerUnit(engine, step * 40, {}, {}), step * 40);
}

TEST_F(ShipTrade, ClassificationNamesTheKind) {
    EXPECT_EQ(ShipBuyScreen::GetUnitClassification(yard), "Station");
    EXPECT_EQ(ShipBuyScreen::GetUnitClassification(AddShip("HaulerA", home)), "Freighter");
    EXPECT_EQ(ShipBuyScreen::GetUnitClassification(AddShip("HornetA", home)), "Fighter");
}

TEST_F(ShipTrade, OffersAreSortedBySeriesThenPriceAndBuyingChargesThePrice) {
    DockPlayerAtYard();
    Faction& player = PlayerFaction();
    player.SetCredits(50'000'000);
    ScreenNavigatorExtensions::ShowShipTradeScreen(yard);
    driver.Wait(0.5f);
    ShipTradeScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<ShipTradeScreen>();
    const std::vector<ShipOffer> offers = screen.ItemList->GetActiveItems();
    ASSERT_GT(offers.size(), 1u);
    // Neighbours are compared by series order first, a class without a series counting as 0, and
    // by price only where the orders are equal. Offers of (order 1, 900), (1, 1200) and (2, 300)
    // pass, though the last is the cheapest.
    for (size_t i = 1; i < offers.size(); ++i) {
        const int before =
            offers[i - 1]->UnitClass->unitSeries ? offers[i - 1]->UnitClass->unitSeries->DisplayOrder : 0;
        const int after = offers[i]->UnitClass->unitSeries ? offers[i]->UnitClass->unitSeries->DisplayOrder : 0;
        EXPECT_TRUE(before < after || (before == after &&
                                       offers[i - 1]->GetCost(dealers, player) <= offers[i]->GetCost(dealers, player)));
    }
    // Stepping wraps at both ends: one on from the last offer is the first, and one back from the
    // first is the last.
    EXPECT_EQ(screen.ChangeShip(offers.back(), 1), offers.front());
    EXPECT_EQ(screen.ChangeShip(offers.front(), -1), offers.back());

    const ShipOffer offer = offers.front();
    const int price = offer->GetCost(dealers, player);
    screen.AttemptToBuyShip(offer);
    driver.Wait(0.5f);
    ShipBuyScreen& buy = *UI::GetNavigator().GetCurrentScreen().As<ShipBuyScreen>();
    // The buying screen must hold the very offer whose price was read above, or the credit check
    // below would compare with the wrong ship.
    ASSERT_EQ(buy.CurrentItem, offer);
    const size_t ownedBefore = player.GetUnits().size();
    const int creditsBefore = player.GetCredits();
    // One purchase adds a single unit and costs the price once.
    buy.TryBuyWithoutEnter();
    EXPECT_EQ(player.GetUnits().size(), ownedBefore + 1);
    EXPECT_EQ(player.GetCredits(), creditsBefore - price);
}

// A purchase is told to the handler of the opening it was made in, once: a buying screen that is opened again while it
// is still loaded (here while it fades out after the player went back to the dealer) does not keep the handler an
// earlier opening gave it, nor take the dealer's handler a second time.
TEST_F(ShipTrade, APurchaseIsToldOnceAndOnlyToTheOpeningItWasMadeIn) {
    DockPlayerAtYard();
    PlayerFaction().SetCredits(50'000'000);
    ScreenNavigatorExtensions::ShowShipTradeScreen(yard);
    driver.Wait(0.5f);
    ShipTradeScreen& trade = *UI::GetNavigator().GetCurrentScreen().As<ShipTradeScreen>();
    int dealerTold = 0;
    // Counts ships and not calls. The counter is captured by reference and stays valid for the
    // rest of the test.
    trade.OnShipBoughtHandler = [&](ShipBuyScreen&, const std::vector<Ref<Unit>>& ships) {
        dealerTold += static_cast<int>(ships.size());
    };
    const ShipOffer offer = trade.ItemList->GetActiveItems().front();
    trade.AttemptToBuyShip(offer);
    driver.Wait(0.3f);
    const Ref<ShipBuyScreen> first = UI::GetNavigator().GetCurrentScreen().As<ShipBuyScreen>();
    ASSERT_TRUE(first);

    // No wait stands between going back and opening again, here and further down, because frames
    // passing in between could let the fade end, and the screen would then no longer be the one
    // brought back.
    first->NavigateBack();
    ScreenNavigatorExtensions::ShowBuyShipScreen(yard, offer);  // another opener, with no handler
    ASSERT_EQ(UI::GetNavigator().GetCurrentScreen(), first);    // the same screen, brought back
    EXPECT_FALSE(first->OnShipBought.HasSubscribers());

    first->NavigateBack();
    trade.AttemptToBuyShip(offer);  // the dealer's handler, handed on again
    ASSERT_EQ(UI::GetNavigator().GetCurrentScreen(), first);
    driver.Wait(0.3f);
    first->TryBuyWithoutEnter();
    // One ship was bought, so 0 would mean that the dealer's handler was not handed on again, and
    // 2 that it was subscribed twice.
    EXPECT_EQ(dealerTold, 1);
}

TEST_F(ShipTrade, SellingPaysTheOfferAndPutsThePlayerInTheStation) {
    Unit& own = DockPlayerAtYard();
    // The name is set before the screen opens, so that the offer's text can quote it.
    own.GetComponents()->SetShipName("Proud Answer");
    // This reference turns false once the unit is gone, which the last line uses to show that the
    // sale removed the ship.
    const Ref<Unit> sold = own;
    ScreenNavigatorExtensions::ShowSellShipScreen();
    driver.Wait(0.5f);
    SellShipScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<SellShipScreen>();
    ASSERT_EQ(screen.GetUnitBeingSold(), sold);
    EXPECT_TRUE(Driver::IsVisible("for \"Proud Answer\", a Hornet-A class."));  // the ship's name, quoted once
    const int step = Engine().EconomySettings->ShipSaleRounding;
    const int offered = screen.GetSaleCredits();
    // Zero is a multiple of any step, so the rounding check alone would let an empty offer
    // through.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(offered % step, 0);
    const int creditsBefore = PlayerFaction().GetCredits();
    screen.ConfirmSale();
    driver.Wait(0.2f);
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore + offered);
    // With the ship sold the player needs another unit to be in, and that is the station.
    EXPECT_EQ(Engine().GetLocalUnit(), yard);
    EXPECT_FALSE(sold);
}

TEST_F(ShipTrade, ACustomisedShipIsBuiltToItsDesignAndBoarded) {
    DockPlayerAtYard();
    PlayerFaction().SetCredits(50'000'000);
    // This ship is made just to get at its class; it stands far from the yard and takes no further
    // part.
    UnitClass& hornet = *AddShip("HornetA", home, {}, {-3000, 0, 0}).GetUnitClass();
    auto offer = std::make_shared<ShipTraderItemWrapper>();
    offer->UnitClass = hornet;
    // The design starts from the class itself and then has its first bay emptied. The bay is kept,
    // since its id finds the same place on the finished ship.
    offer->customUnitVariant =
        std::make_shared<CustomUnitVariant>(CustomUnitVariantHelper::CreateFromUnitClass(hornet));
    const Ref<ComponentBay> bay = CustomUnitVariantHelper::GetTemplateBays(hornet).front();
    CustomUnitVariantHelper::RemoveComponentClass(*offer->customUnitVariant, *bay);

    ScreenNavigatorExtensions::ShowBuyShipScreen(yard, offer);
    driver.Wait(0.3f);
    ShipBuyScreen& buy = *UI::GetNavigator().GetCurrentScreen().As<ShipBuyScreen>();
    const int creditsBefore = PlayerFaction().GetCredits();
    const int price = buy.GetCurrentItemCostPerUnit();
    buy.Buy(true, false, false);
    // The player arrived in a Hornet too, so the class alone would not tell the new ship from the
    // old one. The bay and the credits are checked as well.
    const Ref<Unit> bought = Engine().GetLocalUnit();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->GetUnitClass(), hornet);
    EXPECT_FALSE(bought->GetComponents()->GetBayById(bay->Id)->GetInstalledComponent());
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore - price);
}

// With the designs folder shut to the player, "My designs" opens the designs screen, which says so, where the
// button did nothing at all and the player could not tell why.
TEST_F(ShipTrade, MyDesignsWithAFolderThatCannotBeReadOpensTheScreenThatSaysSo) {
    DockPlayerAtYard();
    const Files::Path folder = CustomUnitVariantIO::GetSaveDirectory();
    // The folder has to exist before its permissions can be taken away.
    Files::CreateFolder(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    const FilePermissionsHeld held;
    // Declared before the trade screen opens, because listing the offers is what raises the error.
    const ExpectedError unlisted("Failed to load custom unit variants");  // the offers leave the designs out
    ScreenNavigatorExtensions::ShowShipTradeScreen(yard);
    driver.Wait(0.5f);
    UI::GetNavigator().GetCurrentScreen().As<ShipTradeScreen>()->ManageVariantsButtonClick();
    driver.Wait(0.3f);
    EXPECT_TRUE(UI::GetNavigator().GetCurrentScreen().As<ManageUnitVariantsScreen>());
    driver.Expect(ManageUnitVariantsScreen::UnreadableFolderText);
    // Gives the folder back for whatever runs next. The check on the screen above is an EXPECT,
    // which lets the test go on to this line when it fails.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// The ship's picture is a small render: on a large screen it stands at a size it can be drawn at sharply rather than
// stretched across the screen, on the buying and on the selling screen alike.
TEST_F(ShipTrade, OnALargeScreenTheShipsPictureIsNotBlownUpPastItsRender) {
    DockPlayerAtYard();
    PlayerFaction().SetCredits(50'000'000);
    // Buying comes first and stops at the open screen without a purchase, so the player still sits
    // in the docked ship when the selling screen needs it.
    for (const bool selling : {false, true}) {
        if (selling) {
            ScreenNavigatorExtensions::ShowSellShipScreen();
        } else {
            ScreenNavigatorExtensions::ShowShipTradeScreen(yard);
            driver.Wait(0.5f);
            ShipTradeScreen& trade = *UI::GetNavigator().GetCurrentScreen().As<ShipTradeScreen>();
            trade.AttemptToBuyShip(trade.ItemList->GetActiveItems().front());
        }
        driver.Wait(0.5f);
        const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
        const Ref<Image> picture =
            selling ? screen.As<SellShipScreen>()->ShipImage : screen.As<ShipBuyScreen>()->ShipImage;
        ASSERT_TRUE(picture && picture->GetSprite()) << selling;
        const Vector2 render = picture->GetSprite()->GetSize();
        for (const Vector2 size : {Vector2{2560, 1080}, Vector2{1920, 1080}, Vector2{1280, 720}}) {
            // The layout needs a moment to follow the new size before the picture is measured. The
            // last size stays set, so the selling screen is opened at 1280x720.
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            driver.Wait(0.1f);
            const Rect drawn = WidgetRect::Of(*picture).GetScreenRect();
            // Only heights are compared. A render 200 high may be drawn from 200 to 500 high: more
            // would blur it, and less would waste its detail.
            EXPECT_LE(drawn.height, render.y * 2.5f) << size.x << "x" << size.y << (selling ? " selling" : " buying");
            EXPECT_GE(drawn.height, render.y) << size.x << "x" << size.y << (selling ? " selling" : " buying");
        }
    }
}
