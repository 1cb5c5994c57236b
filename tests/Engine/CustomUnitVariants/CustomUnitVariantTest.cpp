/*
 * Follows the player's ship designs from the editor through the file to the finished ship. A
 * design is a ship class with changes to its bays and a list of cargo; it is priced, written into
 * the designs folder, read back and installed on a spawned unit. The import helper writes any
 * bytes to a file outside that folder and loads it against the designs already there, which lets
 * the tests offer damaged, foreign and clashing files. The remaining tests hold the rules of the
 * folder: nothing is overwritten or reached outside it, and files of the older kind can still be
 * read.
 */
#include <csignal>

#include <sys/resource.h>

#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantFormat.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "SavedGames/SampleSave.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "Support/CombatTest.h"
#include "Support/ExpectedError.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

using namespace std::string_literals;

class CustomUnitVariantTest : public CombatTest {
protected:
    static CustomUnitVariant Design(const std::string& ship, const std::string& name) {
        CustomUnitVariant design = CustomUnitVariantHelper::CreateFromUnitClass(ClassOf("Ships/" + ship));
        design.Name = name;
        return design;
    }
    // Looks the bay up on the prefab of the class, since a design has no unit of its own. The name
    // must be that of a child of the prefab carrying a bay, as the result is dereferenced at once.
    static ComponentBay& Bay(const CustomUnitVariant& design, const std::string& name) {
        return *design.unitClass->UnitPrefab->GetObject().FindChild(name)->GetComponent<ComponentBay>();
    }
    // A design for a Hornet-A followed by the given numbers.
    static std::string FileWith(std::initializer_list<int> numbers) {
        // The strings are the name and the description, followed by the id of the class. The
        // caller's numbers therefore begin with the count of bay changes, then its pairs, then the
        // count of cargo and its pairs.
        BinaryWriter writer;
        writer.WriteString("Odd");
        writer.WriteString("");
        writer.WriteInt32(41000);
        for (const int number : numbers) writer.WriteInt32(number);
        return writer.GetBytes();
    }
    // Goes the way of a player's import: the bytes land in the data folder and not among the
    // designs, so the file is not listed itself, and the existing designs are passed along for the
    // check for a clash of names.
    static std::optional<CustomUnitVariant> Import(const std::string& bytes) {
        const Files::Path file = Files::GetDataFolder() / "import.dat";
        Files::Write(file, bytes);
        return CustomUnitVariantIO::TryLoadValidCustomVariantOrError(
            file, CustomUnitVariantIO::LoadCustomVariantShips(false));
    }
    // Gives the record alone, without the check value that SaveCustomVariant puts behind it.
    static std::string BytesOf(const CustomUnitVariant& design) {
        BinaryWriter writer;
        CustomUnitVariantWriter::Write(design, writer);
        return writer.GetBytes();
    }
};

TEST_F(CustomUnitVariantTest, AStoredDesignIsPricedAndBuiltWithExactlyItsFittingAndCargo) {
    CustomUnitVariant design = Design("HornetX", "Lance");
    EXPECT_EQ(CustomUnitVariantHelper::CalculateMoneyValue(design), design.unitClass->SaleCost);
    CustomUnitVariantHelper::SetComponentClass(design, Bay(design, "Fore Gun 1"), Equipment("Weapons/PlasmaPulse1"));
    CustomUnitVariantHelper::RemoveComponentClass(design, Bay(design, "Fore Gun 2"));
    design.CargoItems.push_back({CargoClassNamed("MineII"), 100});
    CustomUnitVariantIO::SaveCustomVariant(design);
    // Kept as a number, so that nothing has to be read through the old design's class after the
    // restart.
    const int classPrice = design.unitClass->SaleCost;

    // Starts the game anew, so that what is loaded next comes from the file and not from memory.
    Restart();
    StartScene("from: Scenes/_World");
    const CustomUnitVariant loaded = CustomUnitVariantIO::LoadCustomVariantShips(true).at(0);
    // The price of the class includes a Laser2 in each of the first two gun bays. One was replaced
    // and the other removed, so both are taken off, then the new gun and the 100 mines are added.
    EXPECT_EQ(CustomUnitVariantHelper::CalculateMoneyValue(loaded),
              classPrice + Equipment("Weapons/PlasmaPulse1").GetActualCost() -
                  2 * Equipment("Weapons/Laser2").GetActualCost() + 100 * CargoClassNamed("MineII").BasePrice);

    Unit& ship = *WorldHelper::SpawnUnit(*loaded.unitClass->UnitPrefab, AddSector(), false, false, false);
    CustomUnitVariantHelper::InstallComponentsAddCargoAndRename(loaded, ship);
    UnitComponentHolder& holder = *ship.GetComponents();
    EXPECT_EQ(ship.GetClassAndSeriesName(), "Hornet-Lance+");
    EXPECT_EQ(holder.GetBayByName("Fore Gun 1")->GetInstalledComponentClass(), Equipment("Weapons/PlasmaPulse1"));
    EXPECT_FALSE(holder.GetBayByName("Fore Gun 2")->GetInstalledComponent());
    // The design says nothing about this bay, so it keeps what the class fits there.
    EXPECT_EQ(holder.GetBayByName("Fore Gun 3")->GetInstalledComponentClass(), Equipment("Weapons/SmallLauncher"));
    EXPECT_TRUE(holder.shieldComponent->IsFullyCharged());
    // The hold carries the cargo of the design and nothing besides, such as a default load for the
    // launchers.
    EXPECT_EQ(holder.GetCargoBayComponent()->GetCargos().size(), design.CargoItems.size());
    EXPECT_EQ(holder.GetCargoCountOf(CargoClassNamed("MineII")), 100);
}

TEST_F(CustomUnitVariantTest, LaunchersOfOneKindAddTheirAmmunitionUp) {
    const CustomUnitVariant design = Design("CreonX", "Arsenal");
    const std::vector<CargoBayItem> load = CustomUnitVariantHelper::GetDefaultCompatibleCargoItems(design);
    ASSERT_EQ(load.size(), 4u);
    // As many entries as there are compatible classes: a further launcher of the same kind raises
    // the quantity of the entry already there instead of adding a second one.
    EXPECT_EQ(CustomUnitVariantHelper::GetCompatibleCargoClasses(design).size(), 4u);
    EXPECT_EQ(load.back().cargoClass, CargoClassNamed("AchillesMissile"));
    EXPECT_EQ(load.back().Quantity, 8);

    std::string error;
    EXPECT_FALSE(CustomUnitVariantHelper::IsComponentCompatible(design, Bay(design, "Fore Gun"),
                                                                Equipment("Weapons/Laser5"), error));
    EXPECT_EQ(error, "This component is not compatible with the current bay");
}

TEST_F(CustomUnitVariantTest, TheFileLayoutIsFixed) {
    CustomUnitVariant design = Design("Ares", "Abc");
    design.BayMods.push_back({2, {}});
    // In order: the length of the name and the name, an empty description, class id 50 with its
    // low byte first, one bay change (bay 2, with -1 for nothing fitted) and no cargo. The literal
    // is split after the length because \x03 would otherwise swallow the letters Abc as hex
    // digits. The suffix at the end applies to all the pieces and keeps the zero bytes, at the
    // first of which a plain C string would end.
    EXPECT_EQ(BytesOf(design),
              "\x03"
              "Abc"
              "\0"
              "\x32\0\0\0"
              "\x01\0\0\0"
              "\x02\0\0\0\xFF\xFF\xFF\xFF"
              "\0\0\0\0"s);
}

TEST_F(CustomUnitVariantTest, ReadingDropsUnknownRepeatedAndNegativeEntries) {
    // Four bay changes come first: 20 is fitted with 70100, its repeat is dropped, 21 names an
    // unknown component and is dropped, and 22 has a negative id, which means an empty bay. Of the
    // four cargo entries, the negative quantity, the repeat of 8000 and the unknown class 5 go,
    // which leaves 8000 with its first quantity, 2.
    const auto design =
        Import(FileWith({4, 20, 70100, 20, 70050, 21, 999, 22, -5, 4, 1000, -3, 8000, 2, 8000, 9, 5, 1}));
    ASSERT_TRUE(design);
    EXPECT_THAT(design->BayMods, testing::ElementsAre(CustomUnitVariantBayMod{20, Equipment("Weapons/Laser2")},
                                                      CustomUnitVariantBayMod{22, {}}));
    ASSERT_EQ(design->CargoItems.size(), 1u);
    EXPECT_EQ(design->CargoItems[0].Quantity, 2);
}

TEST_F(CustomUnitVariantTest, DamagedAndHostileFilesAreRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "beyond the end"},
        {"\xFF\xFF\xFF\xFF\x07", "beyond the end"},
        {FileWith({MaxInt, 20, 70100}), "beyond the end"},
        {FileWith({0, 1, 1000, MaxInt}), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        const ExpectedError expected(reason);
        EXPECT_FALSE(Import(bytes));
    }
    // This file is well formed: two empty strings, class id 5000, no bay changes and no cargo. It
    // can be read to its end and is refused only when the design is validated.
    EXPECT_FALSE(Import("\0\0\x88\x13\0\0\0\0\0\0\0\0\0\0"s)) << "a cargo container is no ship";
}

// A design the game saves ends with a check, which an older game's reader never reaches: a bit flipped anywhere in the
// record leaves the design out of the list, or refuses it at import, where most such files loaded as another design
// with no word (another count of cargo, another fitting, another name). A file without a check reads as before.
TEST_F(CustomUnitVariantTest, ADamagedDesignIsRefusedByItsCheck) {
    CustomUnitVariant design = Design("HornetX", "Lance");
    CustomUnitVariantHelper::SetComponentClass(design, Bay(design, "Fore Gun 1"), Equipment("Weapons/PlasmaPulse1"));
    design.CargoItems.push_back({CargoClassNamed("MineII"), 100});
    CustomUnitVariantIO::SaveCustomVariant(design);
    const Files::Path file = CustomUnitVariantIO::GetCustomVariantSavePath(design);
    // The saved file is the record with the check behind it. The loop below damages only the
    // record and leaves the check as it was.
    const std::string saved = Files::Read(file), record = BytesOf(design);
    ASSERT_TRUE(saved.starts_with(record));
    // Stands for an older reader, which stops at the end of the record and must get the same
    // design in spite of the bytes that follow.
    BinaryReader older(saved);
    EXPECT_EQ(CustomUnitVariantReader::Read(older), design);
    ASSERT_EQ(CustomUnitVariantIO::LoadCustomVariantsWithFileName().size(), 1u);

    for (size_t bit = 0; bit < record.size() * 8; ++bit) {
        std::string damaged = saved;
        // The quotient picks the byte and the remainder the bit in it: number 13 is bit 5 of byte
        // 1. Each round starts from the intact file, so exactly one bit is wrong at a time.
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        Files::Write(file, damaged);
        EXPECT_TRUE(CustomUnitVariantIO::LoadCustomVariantsWithFileName().empty()) << "bit " << bit;
    }
    std::string damaged = saved;
    damaged[record.size() - 5] ^= 0x02;  // the quantity of the last cargo
    {
        const ExpectedError refused("does not match its check value");
        EXPECT_FALSE(Import(damaged));
    }
    // Without a check value there is nothing to compare, and the design must still be listed.
    Files::Write(file, record);
    const auto unchecked = CustomUnitVariantIO::LoadCustomVariantsWithFileName();
    ASSERT_EQ(unchecked.size(), 1u);
    EXPECT_EQ(unchecked.front().customUnitVariant, design);
}

// The load screen's export may put a saved game into the designs folder, where both kinds of file end in "dat". Read
// by the design layout, a save of this format was listed and imported as a design of class 0 fitted from its header.
// Whole or cut short, of this format or an older one, it is no design.
TEST_F(CustomUnitVariantTest, ASavedGameInTheFolderIsNoDesign) {
    const CustomUnitVariant design = Design("HornetA", "Twin");
    CustomUnitVariantIO::SaveCustomVariant(design);
    // Builds the bytes of a saved game: the encoded sample, the end marker and, if asked for, the
    // check with the name of the file.
    const auto ended = [](Version version, bool checked) {
        BinaryWriter writer;
        writer.WriteBytes(SampleSave::Encode(version));
        writer.WriteString(SaveFile::EndMarker);
        if (checked) SaveFile::AppendCheck(writer, "Sandbox_Day1_Player.dat");
        return writer.GetBytes();
    };
    const std::string whole = ended(FormatVersions::Current, true);
    // The piece cut at 400 bytes has lost its end marker and check, and the oldest format is
    // written without a check, so a saved game has to be recognised by its beginning.
    for (const std::string& save : {whole, whole.substr(0, 400), ended(FormatVersions::Oldest, false)}) {
        // Each round overwrites the same file, so the folder holds one design and one saved game
        // throughout, and a list of one means that the saved game was passed over.
        Files::Write(CustomUnitVariantIO::GetSaveDirectory() / "Sandbox_Day1_Player.dat", save);
        const auto listed = CustomUnitVariantIO::LoadCustomVariantsWithFileName();
        ASSERT_EQ(listed.size(), 1u) << save.size() << " bytes";
        EXPECT_EQ(listed.front().customUnitVariant, design);
        const ExpectedError refused{std::string(CustomUnitVariantReader::SavedGameReason)};
        EXPECT_FALSE(Import(save));
    }
}

// A design damaged on the disk is left out of the list. The player's own exported copy of it then imports in its
// place, where it was refused as a design that already exists, and the damaged file is kept beside it.
TEST_F(CustomUnitVariantTest, ADamagedFileInTheFolderGivesWayToTheImportedDesign) {
    const CustomUnitVariant design = Design("HornetX", "Lance");
    CustomUnitVariantIO::SaveCustomVariant(design);
    const Files::Path file = CustomUnitVariantIO::GetCustomVariantSavePath(design);
    const std::string exported = Files::Read(file);
    std::string damaged = exported;
    // Byte 0 is the length of the name, so index 1 is its first letter.
    damaged[1] ^= 0x01;  // "Lance" is now "Mance", which the check finds
    Files::Write(file, damaged);
    ASSERT_TRUE(CustomUnitVariantIO::LoadCustomVariantsWithFileName().empty());

    const std::optional<CustomUnitVariant> imported = Import(exported);
    ASSERT_TRUE(imported);
    // The path is the one the damaged file still occupies. Saving has to move that file aside
    // before the design takes its place.
    CustomUnitVariantIO::SaveCustomVariant(*imported);
    const auto listed = CustomUnitVariantIO::LoadCustomVariantsWithFileName();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().customUnitVariant, design);
    // Saving the imported design gives back the exported file byte for byte, its check included.
    EXPECT_EQ(Files::Read(file), exported);
    EXPECT_EQ(Files::Read(Files::Path(file).replace_extension(CustomUnitVariantIO::DamagedExtension)), damaged);
}

TEST_F(CustomUnitVariantTest, ImportNeverOverwritesADesignOfTheSameSeries) {
    CustomUnitVariantIO::SaveCustomVariant(Design("HornetA", "Twin"));
    EXPECT_FALSE(Import(BytesOf(Design("HornetA", "Twin"))));
    // Another class but the same series, so the full name would be the same, and that is what
    // counts. The Raptor below shares only the design's own name and is let in.
    EXPECT_FALSE(Import(BytesOf(Design("HornetX", "Twin"))));
    EXPECT_TRUE(Import(BytesOf(Design("RaptorA", "Twin"))));
}

TEST_F(CustomUnitVariantTest, NoNameLeadsOutOfTheFolder) {
    // The names try a slash, a backslash and a zero byte inside the text. The suffix is needed for
    // the last one, which would otherwise end after three letters.
    for (const std::string& name : {"/../../escaped"s, "..\\escaped"s, "nul\0inside"s})
        CustomUnitVariantIO::SaveCustomVariant(Design("HornetA", name));
    // Three designs found again means that each name was turned into a file of its own inside the
    // folder.
    EXPECT_EQ(CustomUnitVariantIO::LoadCustomVariantShips(true).size(), 3u);

    const Files::Path outside = Files::GetDataFolder() / "precious.dat";
    Files::Write(outside, "x");
    // A relative path and an absolute one both point at the file outside, and neither may delete
    // it.
    CustomUnitVariantIO::DeleteCustomVariants({"../precious.dat", outside.string(), "..", ""});
    EXPECT_TRUE(Files::Exists(outside));
}

TEST_F(CustomUnitVariantTest, AFailedSaveKeepsTheEarlierFile) {
    CustomUnitVariant design = Design("HornetA", "Kept");
    CustomUnitVariantIO::SaveCustomVariant(design);
    // Makes the new file far larger than the limit of 100 bytes set below, so that writing it is
    // bound to fail.
    design.Description = std::string(10'000, 'x');

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered. The hard limit stays, as a process without privileges could
    // not raise it again afterwards.
    const rlimit fullDisk{100, unlimited.rlim_max};
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error instead, which the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(CustomUnitVariantIO::SaveCustomVariant(design), IOError);
    // Restored before anything else is written. The check above is an EXPECT and not an ASSERT, so
    // this line is reached even when the save does not throw.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    // The empty description is that of the first save, so the failed one left its file whole.
    EXPECT_EQ(CustomUnitVariantIO::LoadCustomVariantShips(true).at(0).Description, "");
}

TEST_F(CustomUnitVariantTest, LegacyFilesAreListedAndRenamedForExportUnlessThatWouldOverwrite) {
    CustomUnitVariantIO::SaveCustomVariant(Design("HornetA", "Both"));
    // Both are plain designs without bay changes or cargo. The first shares its base name with the
    // dat file saved above, the second has its name to itself.
    for (const char* name : {"Hornet-Both.tvv", "Hornet-Old.tvv"})
        Files::Write(CustomUnitVariantIO::GetFullPath(name), FileWith({0, 0}));
    // Announces a name of nine bytes and then ends.
    Files::Write(CustomUnitVariantIO::GetFullPath("Broken.dat"), "\x09");  // skipped with a warning
    // The dat file and the two older ones are listed, the broken one is not.
    EXPECT_EQ(CustomUnitVariantIO::LoadCustomVariantsWithFileName().size(), 3u);

    EXPECT_EQ(CustomUnitVariantIO::PrepareVariantForExport("Hornet-Old.tvv"), "Hornet-Old.dat");
    // The rename above has taken Hornet-Old.dat, so a new file under that name gets a number.
    EXPECT_EQ(CustomUnitVariantIO::GetSavePath("Hornet-Old", true).filename(), "Hornet-Old(1).dat");
    const ExpectedError refused("Hornet-Both");
    // Hornet-Both.dat already exists, so the older file keeps its name and that name is returned.
    EXPECT_EQ(CustomUnitVariantIO::PrepareVariantForExport("Hornet-Both.tvv"), "Hornet-Both.tvv");
}

// A menu that is still loading its world lists no designs, and complains of none; they are read once the engine is up.
TEST_F(CustomUnitVariantTest, DesignsWaitForAnEngineToReadThemBy) {
    CustomUnitVariantIO::SaveCustomVariant(Design("HornetA", "Waiting"));
    ASSERT_EQ(CustomUnitVariantIO::LoadCustomVariantShips(true).size(), 1u);
    // Read while the engine still exists, to have a design in hand for saving once it is gone.
    const CustomUnitVariant design = CustomUnitVariantIO::LoadCustomVariantShips(true).front();
    Destroy(Engine().GetObject());
    StepFrames();
    // The file is still in the folder. The list is empty because nothing can resolve its classes
    // now.
    EXPECT_TRUE(CustomUnitVariantIO::LoadCustomVariantShips(true).empty());
    // Nor is a design taken for a damaged file while there is nothing to read it by.
    CustomUnitVariantIO::SaveCustomVariant(design);
    EXPECT_FALSE(Files::Exists(Files::Path(CustomUnitVariantIO::GetCustomVariantSavePath(design))
                                   .replace_extension(CustomUnitVariantIO::DamagedExtension)));
}

TEST_F(CustomUnitVariantTest, ARefusedImportTellsThePlayerWhy) {
    CustomUnitVariantIO::SaveCustomVariant(Design("HornetA", "Twin"));
    // Imports the bytes and returns the text of the message box, or an empty string if none is
    // showing. Any earlier box is dismissed first, so that the text cannot be left over from the
    // case before.
    const auto told = [](const std::string& bytes) {
        UIController::Instance()->MessageBoxDismiss();
        EXPECT_FALSE(Import(bytes));
        const Ref<MessageBoxScreen> box = UIController::Instance()->GetMessageBoxScreen();
        return box && box->IsCurrentScreen() ? box->GetText() : std::string();
    };
    {
        // The log names the file, as the player may have picked any file at all.
        const ExpectedError expected("Cannot import \"" + (Files::GetDataFolder() / "import.dat").string() +
                                     "\" as a ship design: ");
        EXPECT_EQ(told(""),
                  "An error occured while attempting to load the file. Please ensure that a valid unit variant file is "
                  "being loaded.");
    }
    EXPECT_EQ(told("\0\0\x88\x13\0\0\0\0\0\0\0\0\0\0"s), "The loaded unit variant could not be validated");
    // The message gives the full name, series included, because the clash is over that name and
    // not over the design's own name alone.
    EXPECT_EQ(told(BytesOf(Design("HornetA", "Twin"))), "A custom unit variant already exists with the same name (" +
                                                            Design("HornetA", "Twin").GetFullName() + ")");
}
