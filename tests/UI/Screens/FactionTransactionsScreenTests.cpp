/*
 * Tests how a faction's transactions are described and how their list behaves while it is open.
 * Descriptions are checked through a static function, without any screen. The other tests record
 * or set transactions on the player's faction, open the screen and let frames run so that it
 * gathers them, newest first. The last one also holds a finger on a row while that happens.
 */
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Factions/FactionTransaction.h"
#include "Engine/Factions/ICreditsSource.h"
#include "Engine/Units/Unit.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/Screen.h"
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
    // Takes the transaction by value, so that the cases below can pass one written out in braces.
    const auto describe = [](FactionTransaction transaction, bool purchase) {
        return FactionTransactionsItem::GetTransactionDescription(transaction, purchase);
    };
    // The sign of the count is dropped and its thousands are grouped, so -1500 reads 1,500x. The
    // word Purchase or Sale follows the second argument, not the sign of the value.
    FactionTransaction trade{
        .TransactionType = Type::Trade, .Value = -300, .RelatedCargoClass = ore, .RelatedCount = -1500};
    EXPECT_EQ(describe(trade, true), "1,500x " + ore.GetShortNameIfAssigned() + " Purchase");
    // No count is set here, so the text has none; a count of 3 adds 3x to it further down.
    FactionTransaction fares{.TransactionType = Type::Tax, .TaxType = FactionTransactionTaxType::PassengerFare};
    EXPECT_EQ(describe(fares, false), "Tax on passenger fares");
    fares.RelatedCount = 3;
    EXPECT_EQ(describe(fares, false), "Tax on 3x passenger fares");
    EXPECT_EQ(describe({.TransactionType = Type::Gift}, false), "Gift");
    // A type without a description of its own gets a fixed word.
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
    // Only the repairs are listed: setting the credits beforehand left no record.
    ASSERT_EQ(screen.TransactionsItemList->GetTotalItemCount(), 1);
    driver.Wait(0.1f);
    Faction& unnamed = AddFaction(FactionType::None, "Vessa's Fleet");  // made with a long name only
    PlayerFaction().ApplyTransaction(250, FactionTransactionType::Mission, &unnamed);
    driver.Wait(0.1f);
    // Must hold before front() is read. The screen stays open throughout, so the second entry can
    // only have come from a new gathering.
    ASSERT_EQ(screen.TransactionsItemList->GetTotalItemCount(), 2);
    EXPECT_EQ(screen.TransactionsItemList->GetActiveItems().front()->TransactionType, FactionTransactionType::Mission);
    std::vector<std::string> with;
    for (const Ref<FactionTransactionsItem>& row :
         screen.TransactionsItemList->GetObject().GetComponentsInChildren<FactionTransactionsItem>())
        with.push_back(row->FactionText->GetText());
    // The rows run from newest to oldest. The mission names the other faction by its long name,
    // having no short one, and the repairs, which had no other party, show a dash.
    EXPECT_EQ(with, (std::vector<std::string>{"Vessa's Fleet", "-"}));
}

// The list is gathered again whenever the faction's transaction time moves, and on every frame while it is still 0, as
// after a load. When nothing new was recorded, a finger held on a row selects the transaction that it still shows.
// Each gathering made new records, so the row let go of the finger: after a load no row could be tapped at all.
TEST_F(FactionTransactionsTest, ARowKeepsTheFingerWhenTheListIsGatheredWithNothingNew) {
    // A source of credits other than the faction. A payment drawn on it makes the list gather
    // again with nothing new to show.
    struct Budget : ICreditsSource {
        int credits = 5000;
        int GetCredits() const override { return credits; }
        void SetCredits(int value) override { credits = value; }
        bool IsAffordableConsideringReserve(int cost) override { return cost <= credits; }
    } budget;
    Unit& station = AddStation("Refinery", home, AddFaction(), {0, 0, 2000});
    // The first case does nothing itself, because the transaction time is still 0 and the frames
    // alone gather the list. It has to come first, as the payment in the second moves that time.
    // Both functions run later in this test, so the budget they refer to must be declared before
    // them.
    const std::vector<std::pair<std::string, std::function<void()>>> gatherings{
        {"after a load", [] {}},
        {"a fleet's budget pays",
         [&] {
             PlayerFaction().ApplyTransaction(-40, FactionTransactionType::Trade, {}, station, {}, {}, {}, {}, &budget);
         }},
    };
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    // Sets the records directly, as loading does. Only the repairs have a location, so the station
    // tells the two rows apart at the end.
    PlayerFaction().SetRecentTransactions(
        {{.TransactionType = FactionTransactionType::Mission, .Value = 900, .CurrentBalance = 1900},
         {.TransactionType = FactionTransactionType::ShipRepairs,
          .Value = -100,
          .CurrentBalance = 1000,
          .Location = station}});
    driver.UseTouch(true);
    for (const auto& [name, gather] : gatherings) {
        ScreenNavigatorExtensions::ShowTransactionsScreen(PlayerFaction());
        driver.Wait(0.3f);
        auto& list = *UI::GetNavigator().GetCurrentScreen().As<FactionTransactionsScreen>()->TransactionsItemList;
        // A selection made on opening could otherwise pass for the work of the finger.
        list.ClearSelection();
        const Vector2 row = driver.Locate("Repairs");
        // Posted input counts y from the opposite edge to the located point: on a screen 720 high,
        // a row found at 200 is pressed at 520. Each phase gets frames of its own.
        const auto finger = [&](PointerPhase phase) {
            Input::Post(PointerInput{phase, {true, 0, {row.x, static_cast<float>(Screen::GetHeight()) - row.y}}});
            driver.Wait(0.1f);
        };
        finger(PointerPhase::Down);
        // Falls between press and release, so the list is gathered while the finger is still down.
        gather();
        driver.Wait(0.1f);
        finger(PointerPhase::Up);
        const std::shared_ptr<FactionTransaction> selected = list.GetFirstSelectedItem();
        // The location is compared instead of the record's address, since gathering may make new
        // records. With nothing selected the left side is an empty reference, so the case fails
        // without reading through a null pointer.
        EXPECT_EQ(selected ? selected->Location : Ref<Unit>(), Ref(station)) << name;
        // Closes the list so that the next case starts from a newly opened one.
        UI::GetNavigator().GetCurrentScreen()->NavigateBack();
        driver.Wait(0.3f);
    }
}

}  // namespace
