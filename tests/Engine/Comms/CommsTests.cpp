/*
 * Plays conversations between the player and other ships through the real dialog screen and checks
 * what they change in the game. A test hails a unit, picks replies by the start of their text and
 * then reads the stage, the credits, the cargo or the relations between factions. Some replies
 * lead through another screen, such as the map or the cargo picker, whose answer the test supplies
 * by calling its callback directly. Frames are stepped after such changes so that the screens can
 * catch up before the next check.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Comms/CargoOptionsController.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsModel.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogOption.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Comms/DynamicCommsSettings.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/TradeNetwork/FactionAICargoBuySellCheck.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Label.h"
#include "Support/FactionTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

// The player in a ship beside a trader of an AI faction, ready to hail it.
class Comms : public FactionTest {
protected:
    // The members build on one another in the order they are declared: the fleet needs the
    // faction, and the trader is taken from the fleet's first pilot.
    Faction& traders = AddAIFaction(FactionType::Trader, "Traders");
    Fleet& fleet = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade, {400, 0, 0});
    Unit& trader = *fleet.GetNpcPilots().front()->GetCurrentUnit();
    Unit& ship = AddPlayerShip("HornetA");

    // Looked up on each call instead of being kept, because a new scene brings a new controller.
    DialogController& Screen() { return *UIController::Instance()->GetDialogController(); }

    // Picks the displayed reply whose text begins as given.
    void Pick(const std::string& text) {
        // The loop runs over a copy, since selecting a reply can replace the displayed list while
        // the chosen option is still in use.
        for (const std::shared_ptr<ICommsStageOption>& option : std::vector(Screen().GetDisplayedOptions())) {
            // The first reply with this beginning wins, so "Ok [Pay" finds an offer whatever its
            // price. The text must be long enough to tell the replies apart.
            if (option->GetOptionText().rfind(text, 0) == 0) return Screen().SelectOption(option);
        }
        // This marks the test as failed but does not stop it, so later checks may fail as a
        // consequence.
        ADD_FAILURE() << "No reply " << text;
    }
    std::vector<std::string> Replies() {
        std::vector<std::string> texts;
        for (const auto& option : Screen().GetDisplayedOptions()) texts.push_back(option->GetOptionText());
        return texts;
    }
    // An ASSERT in a helper leaves the helper alone: if the unit has no handler, the calling test
    // still runs on without an open talk.
    void Hail(Unit& unit) {
        const std::shared_ptr<ICommsHandler> handler = CommsHelper::TryGetCommsHandlerFromUnit(unit);
        ASSERT_TRUE(handler);
        CommsHelper::OpenCommsWithHandler(handler, PlayerFaction());
        StepFrames();
    }
};

TEST_F(Comms, HailingATraderPausesAndAWarDeclarationEndsTheTalk) {
    Hail(trader);
    EXPECT_TRUE(Engine().IsPaused());
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<DialogController>());
    EXPECT_EQ(Screen().GetNumStagesShownFromCommsHandler(), 1);
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Diplomacy..."}));
    EXPECT_FALSE(Screen().GetCommsStage()->GetMessage()->GetMessageText().empty());

    Pick("Diplomacy...");
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Prepare to die! [Declare War]"}));
    // Inside a group "Nevermind" leads back to the greeting's replies. At the greeting itself it
    // ends the talk.
    Pick("Nevermind");
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Diplomacy..."}));
    // A reply picked before is greyed, the others stay white.
    for (const auto& option : Screen().GetDisplayedOptions())
        option->SetNumberTimesSelected(option->GetOptionText() == "Diplomacy..." ? 1 : 0);
    // "Nevermind" has been picked by now as well, which is why the counts were set by hand to
    // leave a single read reply. The rows are rebuilt from those counts before their colours are
    // compared.
    Screen().ItemList->Refresh();
    StepFrames();
    for (const Ref<DialogItemUI>& row : Screen().ItemList->GetComponentsInChildren<DialogItemUI>()) {
        const DialogItemList& list = *Screen().ItemList;
        EXPECT_EQ(row->TitleLabel->GetColour(),
                  row->TitleLabel->GetText() == "Diplomacy..." ? list.ReadTextColor : list.UnreadTextColor);
    }
    Pick("Diplomacy...");
    Pick("Prepare to die!");
    StepFrames();
    // The declaration does three things at once: it makes the factions hostile, clears the stage
    // and lets the game run again.
    EXPECT_TRUE(traders.IsHostileTo(PlayerFaction()));
    EXPECT_FALSE(Screen().GetCommsStage());
    EXPECT_FALSE(Engine().IsPaused());
}

// A double tap on a group of replies opens the group and picks none of it: its first reply, come into the place of
// the group's entry, would have declared war unseen. Once the player has seen it, the reply there is theirs to pick.
TEST_F(Comms, ADoubleTapOnAGroupOfRepliesPicksNoneOfThem) {
    Driver driver{application};
    driver.UseTouch(true);
    Hail(trader);
    // The position is stored once, because the second tap must land on the same spot after the
    // list has changed.
    const Vector2 group = driver.Locate("Diplomacy...");
    driver.Tap(group);
    driver.Tap(group);
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Prepare to die! [Declare War]"}));
    EXPECT_FALSE(traders.IsHostileTo(PlayerFaction()));
    EXPECT_TRUE(Screen().GetCommsStage());

    driver.Wait(0.5f);
    // Shows that the war reply really lies under the earlier taps. Without this, the test could
    // pass merely because the second tap hit nothing.
    ASSERT_EQ(driver.Locate("Prepare to die!"), group);
    driver.Tap(group);
    StepFrames();
    EXPECT_TRUE(traders.IsHostileTo(PlayerFaction()));
}

// Opening, moving on and closing a talk lists its replies without the list ever being filled while hidden.
TEST_F(Comms, AReplyListIsNeverFilledWhileHidden) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so the previous one must be put back before the test
    // ends.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) warnings.push_back(message);
    });
    Hail(trader);
    Pick("Diplomacy...");
    Pick("Nevermind");
    // The first "Nevermind" left the group, this one closes the talk. The hail below then opens it
    // a second time, which covers filling the list on a screen that was hidden in between.
    Pick("Nevermind");
    StepFrames();
    Hail(trader);
    Log::SetSink(previous);
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Diplomacy..."}));
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Follows a truce from the refusal to the payment. Greeting, offer and greeting again make the
// three stages counted near the end, so opening a group of replies adds none.
TEST_F(Comms, APaidTruceMovesTheCreditsAndMakesPeace) {
    traders.SetNeutralityWith(PlayerFaction(), Neutrality::Hostile);
    PlayerFaction().SetNeutralityWith(traders, Neutrality::Hostile);
    Hail(trader);
    Pick("Diplomacy...");
    Pick("Truce");
    const std::string offer = Screen().GetCommsStage()->GetMessage()->GetMessageText();
    // The steps below rely on this being the offer with a price, so the test stops here if another
    // answer came.
    ASSERT_NE(offer.find("willing to forgive"), std::string::npos) << offer;
    ASSERT_EQ(Replies().size(), 2u);
    EXPECT_EQ(Replies()[0], "Nevermind");

    PlayerFaction().SetCredits(100);
    Pick("Ok [Pay");
    EXPECT_TRUE(traders.IsHostileTo(PlayerFaction()));  // too poor: only the message box
    // The refusal leaves the offer open behind the box, so the same reply can be picked again once
    // the box is gone.
    UIController::Instance()->MessageBoxDismiss();

    PlayerFaction().SetCredits(10'000'000);
    const int theirsBefore = traders.GetCredits();
    Pick("Ok [Pay");
    StepFrames();
    EXPECT_FALSE(traders.IsHostileTo(PlayerFaction()));
    EXPECT_LT(PlayerFaction().GetCredits(), 10'000'000);
    // The price is not written down here. It is enough that both sides agree: if the player drops
    // to 9,990,000, the traders must have gained 10,000.
    EXPECT_EQ(traders.GetCredits() - theirsBefore, 10'000'000 - PlayerFaction().GetCredits());
    // Back at the greeting, which now offers war instead of peace, greeted from the repeat list.
    EXPECT_EQ(Screen().GetNumStagesShownFromCommsHandler(), 3);
    Pick("Diplomacy...");
    EXPECT_EQ(Replies().back(), "Prepare to die! [Declare War]");
    Pick("Nevermind");
    Pick("Nevermind");
    EXPECT_FALSE(Engine().IsPaused());
}

TEST_F(Comms, AnAuthoredDialogChargesAfterItsActionsAndMovesOn) {
    // The root and both stages are inactive, and names with "@" point to the objects they mention.
    // "Buy" carries an action beside its option, so one pick has to run the action, take the cost
    // and change the stage. "Hidden" is inactive and must not be listed.
    const Ref<SceneObject> root = Spawn(R"(
active: false
DialogBase: {EntryDialogStage: "@Hello", UniqueId: 1}
children:
  Hello:
    active: false
    DialogStage: {UniqueId: 10}
    children:
      Said: {DialogMessage: {Text: "Fancy a tip?"}}
      Buy:
        DialogOption: {Text: Tell me, CreditsCost: 500, TargetDialogStage: "@Tip"}
        Action_Player_ChangeCredits: {Quantity: 20}
      Hidden: {active: false, DialogOption: {Text: Never offered}}
  Tip:
    active: false
    DialogStage: {UniqueId: 11, ChangeDialogEntry: true, NewDialogEntry: "@Tip"}
    children:
      Said: {DialogMessage: {Text: Stay out of the nebula.}}
)");
    DialogBase& dialog = *root->GetComponent<DialogBase>();
    // The stages are inactive in the scene, so they are searched for with the flag set and
    // initialised by hand before the talk starts.
    for (const Ref<DialogStage>& stage : dialog.FindStages(true)) stage->Init();
    Person& pilot = *fleet.GetNpcPilots().front()->GetPerson();
    pilot.CommsHandler = dialog;
    pilot.IsAutoPilot = true;  // an authored dialog answers even so

    Hail(trader);
    // The cost is added to the text of the reply, and with no authored "Nevermind" this is the
    // whole list.
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Tell me [Pay 500 Credits]"}));
    const int before = PlayerFaction().GetCredits();
    Pick("Tell me");
    // The action gives 20 and the option costs 500, a net loss of 480.
    EXPECT_EQ(PlayerFaction().GetCredits(), before + 20 - 500);
    EXPECT_EQ(Screen().GetCommsStage()->GetMessage()->GetMessageText(), "Stay out of the nebula.");
    EXPECT_EQ(Screen().GetNumStagesShownFromCommsHandler(), 2);
    // The tip has no replies, so the talk is ended by confirming the stage.
    Screen().ConfirmCommsStage();
    EXPECT_FALSE(Screen().GetCommsStage());
    // Showing the tip has moved the dialog's entry from stage 10 to stage 11, where a later talk
    // would begin.
    EXPECT_EQ(dialog.EntryDialogStage->UniqueId, 11);
}

// Each case lists profiles, the situation asked for and the index of the profile that should win.
TEST_F(Comms, TheBestGreetingScoresMatchesOverNeutralEntries) {
    using Opinion = DynamicCommsProfileOpinion;
    auto profile = [](Neutrality neutrality, Opinion opinion) {
        DynamicCommsProfile made;
        made.neutrality = neutrality;
        made.Opinion = opinion;
        return made;
    };
    struct Case {
        std::vector<DynamicCommsProfile> profiles;
        Neutrality neutrality;
        Opinion opinion;
        int best;
    };
    // In the first case an exact opinion with a neutral stance beats an exact stance with the
    // wrong opinion. In the second, one exact match beats an entry that is neutral in both. In the
    // third each entry is neutral in one field and wrong in the other, and the first is expected.
    const std::vector<Case> cases = {
        {{profile(Neutrality::Hostile, Opinion::Unfriendly), profile(Neutrality::Neutral, Opinion::Neutral),
          profile(Neutrality::Allied, Opinion::Friendly)},
         Neutrality::Hostile,
         Opinion::Neutral,
         1},
        {{profile(Neutrality::Neutral, Opinion::Neutral), profile(Neutrality::Allied, Opinion::Friendly)},
         Neutrality::Allied,
         Opinion::Unfriendly,
         1},
        {{profile(Neutrality::Allied, Opinion::Neutral), profile(Neutrality::Neutral, Opinion::Unfriendly)},
         Neutrality::Hostile,
         Opinion::Friendly,
         0},
    };
    for (const Case& test : cases) {
        const DynamicCommsProfile* best =
            DynamicCommsProfileFinder::GetBestProfile(test.profiles, test.neutrality, test.opinion);
        // The result points into the vector that was passed in, so subtracting its start gives the
        // index.
        EXPECT_EQ(best - test.profiles.data(), test.best);
    }
    // With no profiles there is nothing to point at, and the answer is null.
    EXPECT_EQ(DynamicCommsProfileFinder::GetBestProfile({}, Neutrality::Neutral, Opinion::Neutral), nullptr);
}

TEST_F(Comms, TurretsAndCrewOfOtherFactionsDoNotAnswer) {
    // The turret belongs to the same faction as the trader that answers elsewhere, so here it is
    // the unit and not its owner that makes the difference.
    Unit& turret = AddStation("LaserIII", home, traders, {0, 0, 800});
    EXPECT_FALSE(CommsHelper::TryGetCommsHandlerFromUnit(turret));
    EXPECT_FALSE(
        CommsHelper::TryGetCommsHandlerFromUnit(AddStation("TradeStation", home, AddFaction(), {0, 0, -1500})));
}

TEST_F(Comms, AHiredMercenaryIsPaidInAdvanceAndBecomesAnAlly) {
    Faction& blades = AddAIFaction(FactionType::Mercenary, "Blades");
    Fleet& hired = AddAIFleet(blades, {"RangerA"}, home, FactionStrategy::War, {-400, 0, 0});
    Loiter(hired);
    StepFrames();
    // Enough to cover the hire, whose price the test does not fix.
    PlayerFaction().SetCredits(5'000'000);
    Hail(*hired.GetNpcPilots().front()->GetCurrentUnit());
    // "Nevermind" comes first in the list, so the offer to hire is expected at index 1.
    ASSERT_EQ(Replies().at(1), "Hire you...");
    Pick("Hire you...");
    const std::vector<std::string> offers = Replies();
    // "Nevermind" and three lengths of hire.
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0], "Nevermind");
    EXPECT_EQ(offers[1].rfind("4 Hours [Pay ", 0), 0u);

    const int before = PlayerFaction().GetCredits();
    Pick("4 Hours");
    StepFrames();
    EXPECT_LT(PlayerFaction().GetCredits(), before);
    EXPECT_FALSE(blades.IsHostileTo(PlayerFaction()));
    // Not being hostile would hold for a neutral faction too, so the alliance is checked by
    // itself.
    EXPECT_EQ(blades.GetNeutralityWith(PlayerFaction()), Neutrality::Allied);
    EXPECT_NE(Replies().at(1), "Hire you...");  // hired already
}

TEST_F(Comms, SectorIntelIsBoughtForTheSectorPickedOnTheMap) {
    Sector& far = AddSector("Far");
    Connect(home, far);
    Unit& depot = AddStation("TradeStation", far, traders, {0, 0, 1200});
    // The traders must know the sector to have something to sell, and the player must not know the
    // depot yet, or the last check would prove nothing.
    traders.Intel->DiscoverEverythingInSector(far);
    ASSERT_FALSE(PlayerFaction().Intel->IsUnitDiscovered(depot));
    Hail(trader);
    Pick("Intel...");
    Pick("Buy sector intel");
    StepFrames(2);
    const Ref<UniverseMapScreen> map = UI::GetNavigator().GetCurrentScreen().As<UniverseMapScreen>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->SectorSelectedCallback);
    // Stands in for a click on the map: the callback that the talk left on the screen is called
    // with the chosen sector.
    map->SectorSelectedCallback(*map, far);
    StepFrames(2);
    EXPECT_EQ(Screen().GetCommsStage()->GetMessage()->GetMessageText(), "You want intel on the Far sector?");
    const int before = PlayerFaction().GetCredits();
    const int theirs = traders.GetCredits();
    Pick("Ok [Pay 2,000");  // the station and the gate that leads back, 1,000 each
    // The price leaves the player and reaches the sellers in full.
    EXPECT_EQ(PlayerFaction().GetCredits(), before - 2000);
    EXPECT_EQ(traders.GetCredits(), theirs + 2000);
    EXPECT_TRUE(PlayerFaction().Intel->IsUnitDiscovered(depot));
}

TEST_F(Comms, CargoBoughtFromAShipMovesGoodsAndCreditsBothWays) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    trader.GetCargoBayComponent()->AddToCargo(grain, 20, true);
    Hail(trader);
    Pick("Cargo...");
    Pick("Buy Cargo...");
    StepFrames(2);
    const Ref<CargoPickerScreen> picker = UI::GetNavigator().GetCurrentScreen().As<CargoPickerScreen>();
    ASSERT_TRUE(picker);
    // Raises the picker's result as if the player had chosen two units, which brings the talk back
    // with an offer.
    picker->Finished(*picker, CargoPickerResult{grain, 2});
    StepFrames(2);
    const std::string offer = Screen().GetCommsStage()->GetMessage()->GetMessageText();
    ASSERT_EQ(offer.rfind("I'll sell to you 2x", 0), 0u) << offer;

    const int before = PlayerFaction().GetCredits();
    const int theirs = traders.GetCredits();
    Pick("Ok [Pay");
    EXPECT_EQ(ship.GetCargoBayComponent()->GetCountOf(grain), 2);
    // Of the 20 units loaded above, 18 remain after two are sold.
    EXPECT_EQ(trader.GetCargoBayComponent()->GetCountOf(grain), 18);
    EXPECT_GT(before, PlayerFaction().GetCredits());
    // The price is not known here, but the traders must gain exactly what the player loses.
    EXPECT_EQ(traders.GetCredits() - theirs, before - PlayerFaction().GetCredits());
}

// Three limits are tried in turn: the goods the player holds, credits for part of them and credits
// for none. After that a real sale runs through the screens.
TEST_F(Comms, AShipBuysNoMoreThanThePlayerHoldsOrItsCreditsCover) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    AddStation("TradeStation", home, traders, {0, 0, -1500});  // where it can sell the grain on
    ship.GetCargoBayComponent()->AddToCargo(grain, 5, true);
    FactionAIBase& ai = *traders.GetFactionAI();
    // The list is worked out anew on each call, so it reflects the traders' credits at that
    // moment.
    const auto offered = [&] {
        return CargoOptionsController::GetCargoItemsToSellToTarget(*ship.GetCargoBayComponent(),
                                                                   *trader.GetCargoBayComponent(), ai);
    };
    const std::vector<CommsTradeCargoItem> items = offered();
    ASSERT_EQ(items.size(), 1u);
    const auto check = FactionAICargoBuySellCheck::FactionWillBuyItem(ai, trader, grain, 5, PlayerFaction());
    ASSERT_TRUE(check);
    EXPECT_EQ(items[0].Price, check->Price);  // a trade good is not marked up like equipment
    EXPECT_EQ(items[0].Quantity, 5);          // all the player holds

    const int price = items[0].Price;
    // One credit short of four units leaves whole units for three: at a price of 10, 39 credits
    // buy 3.
    traders.SetCredits(price * 4 - 1);
    EXPECT_EQ(offered().at(0).Quantity, 3);
    traders.SetCredits(price - 1);
    // When not even one unit can be paid for, the item drops out of the list instead of staying
    // with a quantity of 0.
    EXPECT_TRUE(offered().empty());
    Hail(trader);
    if (std::ranges::count(Replies(), std::string("Cargo...")) > 0) Pick("Cargo...");  // it may still sell its own
    EXPECT_EQ(std::ranges::count(Replies(), std::string("Sell Cargo...")), 0);

    // With the credits back, the player sells two and is paid for them: the confirmation costs the player nothing.
    traders.SetCredits(price * 100);
    // The replies on display were made while the traders could not pay. Going back to the greeting
    // has them worked out again with the new credits.
    Screen().GoToHandlerDefaultStage();
    Pick("Cargo...");
    Pick("Sell Cargo...");
    StepFrames(2);
    const Ref<CargoPickerScreen> picker = UI::GetNavigator().GetCurrentScreen().As<CargoPickerScreen>();
    ASSERT_TRUE(picker);
    picker->Finished(*picker, CargoPickerResult{grain, 2});
    StepFrames(2);
    const std::string offer = Screen().GetCommsStage()->GetMessage()->GetMessageText();
    EXPECT_EQ(offer.rfind("I'll buy from you 2x", 0), 0u) << offer;
    // The player pays nothing here, so "Ok" carries no price, unlike the offers that begin with
    // "Ok [Pay".
    EXPECT_EQ(Replies(), (std::vector<std::string>{"Nevermind", "Ok"}));
    const int before = PlayerFaction().GetCredits();
    // Counted before the sale, as the trader may already carry grain of its own.
    const int theirs = trader.GetCargoBayComponent()->GetCountOf(grain);
    Pick("Ok");
    EXPECT_EQ(ship.GetCargoBayComponent()->GetCountOf(grain), 3);
    EXPECT_EQ(trader.GetCargoBayComponent()->GetCountOf(grain), theirs + 2);
    EXPECT_EQ(PlayerFaction().GetCredits(), before + 2 * price);
    // Two units were paid out of credits for 100, which leaves 98 times the price.
    EXPECT_EQ(traders.GetCredits(), price * 98);
}

TEST_F(Comms, ATruceThePlayerCannotAffordIsRefusedInAMessageBox) {
    traders.SetNeutralityWith(PlayerFaction(), Neutrality::Hostile);
    PlayerFaction().SetNeutralityWith(traders, Neutrality::Hostile);
    PlayerFaction().SetCredits(100);
    Hail(trader);
    Pick("Diplomacy...");
    Pick("Truce");
    Pick("Ok [Pay");
    // The refusal is checked on the box itself: it must be in front, give the reason, and leave
    // both the credits and the war as they were.
    const Ref<MessageBoxScreen> box = UIController::Instance()->GetMessageBoxScreen();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsCurrentScreen());
    EXPECT_EQ(box->GetText(), "Insufficient Credits");
    EXPECT_EQ(PlayerFaction().GetCredits(), 100);
    EXPECT_TRUE(traders.IsHostileTo(PlayerFaction()));
}

TEST_F(Comms, ACargoPickThatComesToNothingLeavesTheTalkWhereItWas) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    trader.GetCargoBayComponent()->AddToCargo(grain, 20, true);
    Hail(trader);
    Pick("Cargo...");
    // Kept to compare by identity later, so a fresh stage with the same text would not pass.
    const std::shared_ptr<ICommsStage> greeting = Screen().GetCommsStage();
    const std::optional<CargoPickerResult> answers[] = {std::nullopt, CargoPickerResult{CargoClassNamed("MineII"), 1}};
    for (const std::optional<CargoPickerResult>& answer : answers) {
        // The second round picks this reply without opening "Cargo..." again, so the first failed
        // pick must have left the group's replies on display.
        Pick("Buy Cargo...");
        StepFrames(2);
        const Ref<CargoPickerScreen> picker = UI::GetNavigator().GetCurrentScreen().As<CargoPickerScreen>();
        ASSERT_TRUE(picker);
        picker->Finished(*picker, answer);  // cancelled, then a kind that the ship does not sell
        StepFrames(2);
        EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<DialogController>());
        EXPECT_EQ(Screen().GetCommsStage(), greeting);
        EXPECT_EQ(trader.GetCargoBayComponent()->GetCountOf(grain), 20);
        EXPECT_TRUE(Engine().IsPaused());
    }
}

TEST_F(Comms, EachGameHasACommsScreenOfItsOwnThatEndsWithIt) {
    // This Ref does not keep the controller alive. It turns empty when the old scene goes, which
    // is what the check after the new start relies on.
    const Ref<DialogController> first = UIController::Instance()->GetDialogController();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetEng(), EngineKVO::Instance());
    // The port that hails go through must hold the same controller as the UI.
    EXPECT_EQ(Port<ICommsController>::Get(), first);

    // Replaces the world that the fixture's faction and ships were made in, so nothing below uses
    // them.
    StartScene("from: Scenes/_World");
    StepFrames();
    EXPECT_FALSE(first);
    const Ref<DialogController> second = UIController::Instance()->GetDialogController();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetEng(), EngineKVO::Instance());
    EXPECT_EQ(Port<ICommsController>::Get(), second);
}

// The port is emptied for one hail and filled again, and the hail must leave no trace: no pause,
// no stage, no change of screen.
TEST_F(Comms, WithoutACommsScreenAHailGoesUnanswered) {
    const Ref<ICommsController> screen = Port<ICommsController>::Get();
    Port<ICommsController>::Provide({});
    CommsHelper::OpenCommsWithHandler(CommsHelper::TryGetCommsHandlerFromUnit(trader), PlayerFaction());
    StepFrames();
    // The port is shared state, so the screen is put back before the checks. Nothing between the
    // two calls returns early, so a failed check can't leave it empty.
    Port<ICommsController>::Provide(screen);
    EXPECT_FALSE(Engine().IsPaused());
    EXPECT_FALSE(Screen().GetCommsStage());
    EXPECT_FALSE(UI::GetNavigator().IsCurrentScreenA<DialogController>());
}
