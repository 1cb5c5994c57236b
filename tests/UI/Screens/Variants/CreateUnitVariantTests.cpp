/*
 * Exercises the ship variant editor together with the files it saves and the dealer that later
 * sells from them. A design is built in memory, opened on the screen either as new or under its
 * file name, changed through the screen's working copy, and then judged by the dialogs shown and
 * by the names read back from storage. The tests count on starting with no stored variants.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"
#include "UI/Screens/ShipTrade/ShipTraderItemWrapper.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace IO = CustomUnitVariantIO;

class CreateUnitVariantTest : public GameTest {
protected:
    // Gives the player a ship in a sector before the test body runs, so the screens open over a
    // world with a local player.
    CreateUnitVariantTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }

    // Copies a stock ship class into a design and changes only the name. Nothing is stored until
    // the caller saves it.
    static CustomUnitVariant Design(const std::string& name) {
        CustomUnitVariant design = CustomUnitVariantHelper::CreateFromUnitClass(
            *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
        design.Name = name;
        return design;
    }
    // Opens the design as an existing one: the flag is false and the bare file name is passed
    // without its folder. The file is neither read nor written here, so a test that depends on it
    // must save the design first. The screen works on its own copy.
    CreateUnitVariantScreen& Edit(const CustomUnitVariant& stored) {
        const std::string file = IO::GetCustomVariantSavePath(stored).filename().string();
        ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(stored), false,
                                                                 file);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantScreen>();
    }
    // Takes the names from the stored contents, not from the file names, and sorts them so that
    // the order of loading does not matter.
    static std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& entry : IO::LoadCustomVariantsWithFileName()) names.push_back(entry.customUnitVariant.Name);
        std::sort(names.begin(), names.end());
        return names;
    }

    Driver driver{application};
};

// On a wide screen each edit button stands near the field that it changes, and a one-line value stands level with
// its caption and button.
TEST_F(CreateUnitVariantTest, OnAWideScreenEachFieldsButtonStandsBesideIt) {
    Screen::SetSize(2560, 1080);
    CreateUnitVariantScreen& screen = Edit(Design("Wasp"));
    driver.Wait(0.2f);
    const auto rectOf = [](const Component& widget) { return WidgetRect::Of(widget).GetScreenRect(); };
    for (const auto& [value, button] :
         {std::pair{screen.CustomNameLabel, screen.EditNameButton}, {screen.CargoLabel, screen.EditCargoButton}}) {
        const Rect text = rectOf(*value), edit = rectOf(*button);
        // Measured between the two left edges, in pixels of a window 2560 wide.
        EXPECT_LT(edit.x - text.x, 900) << value->GetText();
        // Compares the vertical centres, because the text and the button may differ in height and
        // still stand level.
        EXPECT_NEAR(text.y + text.height / 2, edit.y + edit.height / 2, 2) << value->GetText();
    }
    Screen::SetSize(1280, 720);
}

TEST_F(CreateUnitVariantTest, RenamingOntoAnotherDesignAsksFirstAndCancelKeepsBoth) {
    IO::SaveCustomVariant(Design("Alpha"));
    IO::SaveCustomVariant(Design("Beta"));
    CreateUnitVariantScreen& screen = Edit(Design("Alpha"));
    // The name is changed directly on the working copy, bypassing the edit dialog, so the dirty
    // flag has to be set by hand.
    screen.customUnitVariant->Name = "Beta";
    screen.IsItemDirty = true;
    screen.SaveButtonClick();
    driver.Expect("A ship variant with the same name already exists. Overwrite the existing one?");
    driver.Tap("Cancel");
    // Alpha must still be stored under its old name: cancelling leaves out the whole rename, not
    // just the overwriting of Beta.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(CreateUnitVariantTest, SavingItsOwnFileAsksNothingAndARenameLeavesOneFile) {
    IO::SaveCustomVariant(Design("Alpha"));
    CreateUnitVariantScreen& screen = Edit(Design("Alpha"));
    // Only the description changes, so the save goes to the file that the screen was opened with
    // and must not be taken for a clash of names.
    screen.customUnitVariant->Description = "Changed";
    screen.IsItemDirty = true;
    screen.SaveButtonClick();
    driver.Expect("Custom variant saved OK");
    EXPECT_FALSE(screen.IsItemDirty);
    // Closes the message before the second save is tried.
    driver.Tap("OK");

    screen.customUnitVariant->Name = "Gamma";
    EXPECT_TRUE(screen.TrySave());
    // Gamma alone remains, so saving under a new name also removes the old Alpha file.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Gamma"}));
}

TEST_F(CreateUnitVariantTest, ANameOfAStockClassIsRefusedAndUnsavedWorkIsNotLeftSilently) {
    CustomUnitVariant design = Design("A");  // the stock Hornet-A
    // Opened as a new design, with the flag true and no file name.
    ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(design), true, "");
    driver.Wait(0.3f);
    CreateUnitVariantScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantScreen>();
    // The refusal has to come before anything is written, which the empty store confirms.
    EXPECT_FALSE(screen.TrySave());
    driver.Expect("is already in use");
    driver.Tap("OK");
    EXPECT_TRUE(StoredNames().empty());

    // The failed save leaves the design unsaved, so going back only raises the question, and the
    // screen stays on the stack until it is answered.
    UI::GetNavigator().TryNavigateBack();
    driver.Expect("Quit without saving?");
    EXPECT_TRUE(screen.IsInNavigationStack());
}

// A design saved on the variant screen survives a restart, and a dealer of its series then offers it.
TEST_F(CreateUnitVariantTest, ASavedDesignIsOfferedAfterARestartByADealerOfItsSeries) {
    ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(Design("Wasp")), true,
                                                             "");
    driver.Wait(0.3f);
    ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantScreen>()->TrySave());

    Restart();
    // The world has to be built again after the restart, with its own sector, player and ship;
    // only the saved design is meant to carry over.
    StartScene("from: Scenes/_World");
    Sector& home = AddSector("Home");
    // The station belongs to a faction other than the player's, which makes it a dealer to buy
    // from.
    Unit& yard = AddStation("Shipyard", home, AddFaction(FactionType::None, "Dealers"));
    Unit& own = AddShip("HornetA", home, PlayerFaction(), {600, 0, 0});
    AddPlayer(own);
    // The ship is docked before the trade screen opens for that station.
    ASSERT_TRUE(own.GetComponents()->TryDockInUnit(yard));
    ScreenNavigatorExtensions::ShowShipTradeScreen(&yard);
    driver.Wait(0.3f);
    const auto offers = UI::GetNavigator().GetCurrentScreen().As<ShipTradeScreen>()->GetItems();
    // Looks for a stock Hornet, an offer with no custom variant. This is the precondition: the
    // design is expected only from a dealer that sells its series.
    const bool hornetsSold = std::ranges::any_of(offers, [](const ShipOffer& offer) {
        return !offer->customUnitVariant && offer->UnitClass->GetClassAndSeriesName(false).starts_with("Hornet");
    });
    ASSERT_TRUE(hornetsSold);
    EXPECT_TRUE(std::ranges::any_of(offers, [](const ShipOffer& offer) {
        // The pointer is tested first because stock offers carry no variant.
        return offer->customUnitVariant && offer->customUnitVariant->Name == "Wasp";
    }));
}

}  // namespace
