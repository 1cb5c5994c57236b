#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Factions/FactionTransaction.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Factions/FactionTransactionsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FactionTransactionsTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Driver driver{application};
};

TEST_F(FactionTransactionsTest, DescriptionsNameTheDealAndItsCount) {
    using Type = FactionTransactionType;
    CargoClass& ore = CargoClassNamed("IronOre");
    const auto describe = [](FactionTransaction transaction, bool purchase) {
        return FactionTransactionsItem::GetTransactionDescription(transaction, purchase);
    };
    FactionTransaction trade{
        .TransactionType = Type::Trade, .Value = -300, .RelatedCargoClass = ore, .RelatedCount = -1500};
    EXPECT_EQ(describe(trade, true), "1,500x " + ore.GetShortNameIfAssigned() + " Purchase");
    FactionTransaction fares{.TransactionType = Type::Tax, .TaxType = FactionTransactionTaxType::PassengerFare};
    EXPECT_EQ(describe(fares, false), "Tax on passenger fares");
    fares.RelatedCount = 3;
    EXPECT_EQ(describe(fares, false), "Tax on 3x passenger fares");
    EXPECT_EQ(describe({.TransactionType = Type::Gift}, false), "Gift");
    EXPECT_EQ(describe({.TransactionType = static_cast<Type>(20)}, false), "Unknown");
    EXPECT_EQ(describe({.TransactionType = Type::ShipPurchase}, false), "Ship Sale");
}

TEST_F(FactionTransactionsTest, ANewTransactionShowsAtTheTopWhileOpen) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    PlayerFaction().SetCredits(10000);
    PlayerFaction().ApplyTransaction(-100, FactionTransactionType::ShipRepairs);
    driver.Wait(0.1f);
    ScreenNavigatorExtensions::ShowTransactionsScreen(PlayerFaction());
    driver.Wait(0.3f);
    auto& screen = *UI::GetNavigator().GetCurrentScreen().As<FactionTransactionsScreen>();
    ASSERT_EQ(screen.TransactionsItemList->GetTotalItemCount(), 1);
    driver.Wait(0.1f);
    Faction& unnamed = AddFaction(FactionType::None, "Vessa's Fleet");  // made with a long name only
    PlayerFaction().ApplyTransaction(250, FactionTransactionType::Mission, &unnamed);
    driver.Wait(0.1f);
    ASSERT_EQ(screen.TransactionsItemList->GetTotalItemCount(), 2);
    EXPECT_EQ(screen.TransactionsItemList->GetActiveItems().front()->TransactionType, FactionTransactionType::Mission);
    std::vector<std::string> with;
    for (const Ref<FactionTransactionsItem>& row :
         screen.TransactionsItemList->GetObject().GetComponentsInChildren<FactionTransactionsItem>())
        with.push_back(row->FactionText->GetText());
    EXPECT_EQ(with, (std::vector<std::string>{"Vessa's Fleet", "-"}));
}

}  // namespace
