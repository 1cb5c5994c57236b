#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace IO = CustomUnitVariantIO;

class CreateUnitVariantTest : public GameTest {
protected:
    CreateUnitVariantTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }

    static CustomUnitVariant Design(const std::string& name) {
        CustomUnitVariant design = CustomUnitVariantHelper::CreateFromUnitClass(*Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
        design.Name = name;
        return design;
    }
    CreateUnitVariantScreen& Edit(const CustomUnitVariant& stored) {
        const std::string file = IO::GetCustomVariantSavePath(stored).filename().string();
        ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(stored), false, file);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantScreen>();
    }
    static std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& entry : IO::LoadCustomVariantsWithFileName()) names.push_back(entry.customUnitVariant.Name);
        std::sort(names.begin(), names.end());
        return names;
    }

    Driver driver{application};
};

TEST_F(CreateUnitVariantTest, RenamingOntoAnotherDesignAsksFirstAndCancelKeepsBoth) {
    IO::SaveCustomVariant(Design("Alpha"));
    IO::SaveCustomVariant(Design("Beta"));
    CreateUnitVariantScreen& screen = Edit(Design("Alpha"));
    screen.customUnitVariant->Name = "Beta";
    screen.IsItemDirty = true;
    screen.SaveButtonClick();
    driver.Expect("A ship variant with the same name already exists. Overwrite the existing one?");
    driver.Tap("Cancel");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(CreateUnitVariantTest, SavingItsOwnFileAsksNothingAndARenameLeavesOneFile) {
    IO::SaveCustomVariant(Design("Alpha"));
    CreateUnitVariantScreen& screen = Edit(Design("Alpha"));
    screen.customUnitVariant->Description = "Changed";
    screen.IsItemDirty = true;
    screen.SaveButtonClick();
    driver.Expect("Custom variant saved OK");
    EXPECT_FALSE(screen.IsItemDirty);
    driver.Tap("OK");

    screen.customUnitVariant->Name = "Gamma";
    EXPECT_TRUE(screen.TrySave());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Gamma"}));
}

TEST_F(CreateUnitVariantTest, ANameOfAStockClassIsRefusedAndUnsavedWorkIsNotLeftSilently) {
    CustomUnitVariant design = Design("A");  // the stock Hornet-A
    ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(std::make_shared<CustomUnitVariant>(design), true, "");
    driver.Wait(0.3f);
    CreateUnitVariantScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantScreen>();
    EXPECT_FALSE(screen.TrySave());
    driver.Expect("is already in use");
    driver.Tap("OK");
    EXPECT_TRUE(StoredNames().empty());

    UI::GetNavigator().TryNavigateBack();
    driver.Expect("Quit without saving?");
    EXPECT_TRUE(screen.IsInNavigationStack());
}

}  // namespace
