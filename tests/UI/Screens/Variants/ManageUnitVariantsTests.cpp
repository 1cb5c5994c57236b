/*
 * Drives the screen that lists saved unit designs through a running game, with real files in the
 * designs folder. Designs are written with the IO functions first and the screen is opened
 * afterwards, so its list is built from what is on disk. Results are then checked both in the
 * screen and on disk, since a list can look right while the files are wrong. The tests cover
 * listing and deleting, a folder that cannot be read, import of files with clashing names, and
 * export to a folder that may vanish.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/FileBrowser.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Support/FilePermissionsHeld.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Variants/ManageUnitVariantsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace IO = CustomUnitVariantIO;

class ManageUnitVariantsTest : public GameTest {
protected:
    ManageUnitVariantsTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }

    // Each call builds a new design from the same ship class, so two results differ by name alone.
    // A second call with the same name can therefore stand for a design saved earlier, for example
    // to work out its save path.
    static CustomUnitVariant Design(const std::string& name) {
        CustomUnitVariant design = CustomUnitVariantHelper::CreateFromUnitClass(
            *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
        design.Name = name;
        return design;
    }
    ManageUnitVariantsScreen& Open() {
        ScreenNavigatorExtensions::ShowManageCustomUnitVariantsScreen();
        driver.Wait(0.3f);
        // The result is dereferenced without a check, so the call above must have made this screen
        // the current one by the end of the wait.
        return *UI::GetNavigator().GetCurrentScreen().As<ManageUnitVariantsScreen>();
    }
    // A design file outside the designs folder, as one picked for import.
    static std::string Offered(const CustomUnitVariant& design, const std::string& fileName) {
        // Saving and then moving gives the file the game's own format while leaving nothing of it
        // in the designs folder. It also lets two designs of one name be offered, as the first
        // file is gone from its save path before the second is written there.
        IO::SaveCustomVariant(design);
        const Files::Path stored = IO::GetCustomVariantSavePath(design);
        const Files::Path offered = Files::GetDataFolder() / fileName;
        std::filesystem::rename(stored, offered);
        return offered.string();
    }

    Driver driver{application};
};

TEST_F(ManageUnitVariantsTest, StoredDesignsAreListedAndTwoChosenCanOnlyBeDeletedTogether) {
    ManageUnitVariantsScreen& empty = Open();
    EXPECT_EQ(empty.VariantsList->GetTotalItemCount(), 0);
    EXPECT_FALSE(empty.EditButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(empty.DeleteButton->GetObject().IsActiveSelf());
    // Leaving the empty screen first makes the next Open show it again, now with two designs on
    // disk.
    UI::GetNavigator().TryNavigateBack();

    IO::SaveCustomVariant(Design("Wasp"));
    IO::SaveCustomVariant(Design("Hornet Nest"));
    ManageUnitVariantsScreen& screen = Open();
    ASSERT_EQ(screen.VariantsList->GetTotalItemCount(), 2);
    screen.VariantsList->SetSelectedItems(screen.VariantsList->GetActiveItems());
    // Editing takes a single design, so with two selected its button is hidden while deletion
    // stays available.
    EXPECT_FALSE(screen.EditButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(screen.DeleteButton->GetObject().IsActiveSelf());
    screen.Refresh();  // the entries are made anew, the choice stays
    EXPECT_EQ(screen.VariantsList->GetSelectedItemCount(), 2);

    screen.DeleteButtonClick();
    driver.Expect("Are you sure you want to delete the 2 selected variants?");
    driver.Tap("OK");
    EXPECT_EQ(screen.VariantsList->GetTotalItemCount(), 0);
    EXPECT_TRUE(IO::LoadCustomVariantsWithFileName().empty());
}

// A designs folder shut to the player holds designs that cannot be shown: the list says that it cannot look into it,
// not that there are none, and says so no longer once the folder can be read.
TEST_F(ManageUnitVariantsTest, AFolderThatCannotBeReadIsSaidToBeSo) {
    IO::SaveCustomVariant(Design("Wasp"));
    const Files::Path folder = IO::GetSaveDirectory();
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    {
        const FilePermissionsHeld held;
        ManageUnitVariantsScreen& screen = Open();
        EXPECT_EQ(screen.VariantsList->GetTotalItemCount(), 0);
        driver.Expect(Format("{0}. Cannot list \"{1}\": Permission denied",
                             ManageUnitVariantsScreen::UnreadableFolderText, folder.string()));
        driver.ExpectGone("No designs yet");
        UI::GetNavigator().TryNavigateBack();
    }
    // Access is given back before the rest of the test, which has to list the folder and delete a
    // file in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ManageUnitVariantsScreen& screen = Open();
    EXPECT_EQ(screen.VariantsList->GetTotalItemCount(), 1);
    // With the file gone but the folder readable, the list falls back to the plain text for no
    // designs, the one that had to be absent above.
    Files::Delete(IO::GetCustomVariantSavePath(Design("Wasp")));
    screen.Refresh();
    driver.Wait(0.1f);
    driver.Expect("No designs yet");
}

TEST_F(ManageUnitVariantsTest, TwoPickedFilesOfTheSameDesignAreRefusedTogether) {
    const std::string first = Offered(Design("Twin"), "first.dat");
    const std::string second = Offered(Design("Twin"), "second.dat");
    const std::string other = Offered(Design("Other"), "other.dat");
    std::vector<CustomUnitVariant> loaded;
    // Two files with different names load together, which shows that the refusal below comes from
    // the shared name and not from the files themselves.
    EXPECT_TRUE(ManageUnitVariantsScreen::TryLoadCustomVariantsFromFilePaths({first, other}, {}, loaded));
    EXPECT_EQ(loaded.size(), 2u);
    ManageUnitVariantsScreen& screen = Open();
    // The designs folder is empty at this point, so the clash can only be between the two picked
    // files.
    screen.ImportMultipleVariantsFromPaths({first, second});
    driver.Expect("A custom unit variant already exists with the same name");
    EXPECT_TRUE(IO::LoadCustomVariantsWithFileName().empty());  // nothing at all was stored
}

// A design carried out of the game says so when the copy is made, and says why when the system refuses it.
TEST_F(ManageUnitVariantsTest, AnExportSaysWhetherTheDesignWasCopiedAndWhyNot) {
    IO::SaveCustomVariant(Design("Wasp"));
    ManageUnitVariantsScreen& screen = Open();
    const Files::Path outside = Files::GetDataFolder() / "Outside";
    // The first pass exports normally and the second loses its folder. The order matters for the
    // count of one file below, which is taken after a single export.
    for (const bool folderIsGone : {false, true}) {
        Files::CreateFolder(outside);
        screen.VariantsList->SetSelectedItems(screen.VariantsList->GetActiveItems());
        driver.Tap("Export");
        Scenes::FindComponent<FileBrowser>()->ShowFolder(outside);
        // Removed only after the browser has shown the folder, so that it can still be chosen and
        // the failure comes from writing the copy.
        if (folderIsGone) std::filesystem::remove_all(outside);  // as a card taken out while the browser is open
        driver.Tap("Choose");
        if (folderIsGone) {
            driver.Expect("The export failed. Cannot write");
            driver.Expect("Nothing was exported.");
        } else {
            driver.Expect("Variant was exported successfully.");
            EXPECT_EQ(Files::List(outside).size(), 1u);
        }
        // The message has to be closed before the next pass can tap the Export button behind it.
        driver.Tap("OK");
    }
}

}  // namespace
