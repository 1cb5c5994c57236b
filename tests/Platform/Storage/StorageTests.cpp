#include <cmath>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/FileBrowser.h"
#include "Platform/Storage/FilePicker.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Support/DiskStepsWatched.h"
#include "Support/SceneTest.h"
#include "drive/Driver.h"

namespace {

using StorageTest = SceneTest;

TEST_F(StorageTest, PreferencesSurviveARestartOnlyWhenSaved) {
    const std::string awkward = "two \"lines\"\nand a \\ backslash";
    Preferences::SetInt("slot", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("a name", awkward);
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("slot"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("a name"), awkward);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    EXPECT_EQ(Preferences::GetFloat("slot", 7), 7) << "a value of another kind gives the default";
}

// A damaged line costs only itself: every good line is kept, the damaged one is logged, and the file as it was is kept
// beside the one that the next save writes without it.
TEST_F(StorageTest, ADamagedPreferenceLineCostsOnlyItself) {
    const struct {
        std::string text;
        int slot;
        std::string name;
        int damaged;
    } cases[] = {
        {"s \"name\" \"Vega\"\ni \"broken\ni \"slot\" \"3\"\nf \"volume\" \"0.5\"\n", 3, "Vega", 1},
        {"i \"slot\" \"3\"\ns \"name\" \"cut of", 3, "", 1},
        {"i \"slot\" \"three\"\ns \"name\" \"Vega\"\n", 9, "Vega", 1},
        {"\x01\x02 noise\nx \"slot\" \"3\"\ni \"slot\" \"4\" extra\ns \"name\" \"Vega\"\n", 9, "Vega", 3},
        {"s \"name\" \"two\nlines\"\ni \"slot\" \"3\"\n", 3, "two\nlines", 0},
        {"s \"name\" \"Vega\"\r\ni \"slot\" \"3\"", 3, "Vega", 0},
        {"f \"volume\" \"nan\"\ni \"slot\" \"3\"\nf \"scale\" \"-NaN\"\n", 3, "", 2},  // no number is no value
        {"f \"volume\" \"inf\"\ni \"slot\" \"3\"\nf \"scale\" \"-infinity\"\nf \"huge\" \"1e39\"\n", 3, "", 3},
    };
    const Files::Path file = Files::GetDataFolder() / "preferences.txt";
    const Files::Path copy = Files::GetDataFolder() / "preferences.damaged.txt";
    for (const auto& test : cases) {
        Files::Delete(copy);
        Files::Write(file, test.text);
        std::vector<std::string> warnings;
        const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& message) {
            if (level == Log::Level::Warning) warnings.push_back(message);
        });
        Preferences::Reload();
        Log::SetSink(previous);
        EXPECT_EQ(Preferences::GetInt("slot", 9), test.slot) << test.text;
        EXPECT_EQ(Preferences::GetString("name"), test.name) << test.text;
        EXPECT_EQ(std::ssize(warnings), test.damaged) << test.text;
        EXPECT_EQ(Files::Exists(copy), test.damaged > 0) << test.text;
        if (test.damaged == 0) continue;
        EXPECT_EQ(Files::Read(copy), test.text);
        EXPECT_NE(warnings[0].find("preferences.damaged.txt"), std::string::npos) << warnings[0];
    }

    // The issue's own case: of 29 lines, the 28 good ones stay, and the next save writes them without the bad one.
    std::string many;
    for (int i = 0; i < 28; ++i) many += Format("i \"key{0}\" \"{0}\"\n", i);
    many.insert(many.find("i \"key14\""), "i \"broken\n");
    Files::Write(file, many);
    Preferences::Reload();
    for (int i = 0; i < 28; ++i) EXPECT_EQ(Preferences::GetInt(Format("key{0}", i), -1), i);
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("key27", -1), 27);
    EXPECT_EQ(Files::Read(file).find("broken"), std::string::npos);
}

// A file that we wrote, saved once by a text editor, reads as we wrote it: the editor may put a byte-order mark in
// front, end lines by CR LF or by CR alone and leave blanks before the ends. A damaged line is still refused and kept
// aside, and costs only itself.
TEST_F(StorageTest, APreferenceFileSavedByATextEditorReadsAsWritten) {
    const std::string name = "Vega \"Two\" \\ Nine";
    Preferences::SetInt("slot", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", name);
    Preferences::SetString("skirmish_team0_0", "41000_");
    Preferences::Save();
    const Files::Path file = Files::GetDataFolder() / "preferences.txt";
    const Files::Path copy = Files::GetDataFolder() / "preferences.damaged.txt";
    const std::string written = Files::Read(file);
    const auto edited = [&](std::string_view front, std::string_view end) {
        std::string text(front);
        for (size_t at = 0, next; (next = written.find('\n', at)) != std::string::npos; at = next + 1)
            text += written.substr(at, next - at) + std::string(end);
        return text;
    };
    const std::string mark = "\xEF\xBB\xBF";
    const std::string blankAtTheEnd = edited("", " \r\n");
    const struct {
        std::string text;
        int damaged;
        bool isNameLost;  // the first line, "name" being the first key
    } cases[] = {
        {edited(mark, "\n"), 0, false},
        {edited("", "\r\n"), 0, false},
        {edited("", "\r"), 0, false},
        {edited("", " \n"), 0, false},
        {edited("", "\t \t\n"), 0, false},
        {edited(mark, "  \r\n"), 0, false},
        {edited(mark, "\t\r"), 0, false},
        {blankAtTheEnd.substr(0, blankAtTheEnd.size() - 2), 0, false},  // no end to the last line
        {"i \"broken\r" + edited("", "\r") + "i \"slot\" \"4\" extra\r", 2, false},
        {mark + edited(mark, "\n"), 1, true},  // a second mark belongs to the first line
        {edited("", "\n\r"), 0, false},        // a blank line after each
    };
    for (const auto& test : cases) {
        Files::Delete(copy);
        Files::Write(file, test.text);
        std::vector<std::string> warnings;
        const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& message) {
            if (level == Log::Level::Warning) warnings.push_back(message);
        });
        Preferences::Reload();
        Log::SetSink(previous);
        EXPECT_EQ(Preferences::GetString("name", "none"), test.isNameLost ? "none" : name) << test.text;
        EXPECT_EQ(Preferences::GetInt("slot", 9), -3) << test.text;
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f) << test.text;
        EXPECT_EQ(Preferences::GetString("skirmish_team0_0"), "41000_") << test.text;
        EXPECT_EQ(std::ssize(warnings), test.damaged) << test.text;
        EXPECT_EQ(Files::Exists(copy), test.damaged > 0) << test.text;
    }
}

// A float that is not a finite number takes the default wherever it comes from, and is never written back.
TEST_F(StorageTest, AFloatThatIsNoFiniteNumberReadsAsItsDefaultAndIsNotWritten) {
    const Files::Path file = Files::GetDataFolder() / "preferences.txt";
    Files::Write(file,
                 "f \"hypersleep_time_multiplier\" \"nan\"\nf \"interface_scale\" \"inf\"\n"
                 "f \"master_volume\" \"-inf\"\nf \"volume\" \"0.5\"\n");
    Preferences::Reload();  // which warns of the lines as damaged
    EXPECT_EQ(Preferences::GetFloat("hypersleep_time_multiplier", 4), 4);
    EXPECT_EQ(Preferences::GetFloat("interface_scale", 0.25f), 0.25f);
    EXPECT_FALSE(Preferences::HasKey("master_volume"));
    for (const float notFinite : {NAN, INFINITY, -INFINITY}) {
        Preferences::SetFloat("volume", 0.5f);
        Preferences::SetFloat("volume", notFinite);
        EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
        EXPECT_FALSE(Preferences::HasKey("volume"));
    }
    Preferences::SetFloat("music", INFINITY);
    Preferences::Save();
    const std::string written = Files::Read(file);
    EXPECT_EQ(written.find("nan"), std::string::npos) << written;
    EXPECT_EQ(written.find("inf"), std::string::npos) << written;
}

// For the length of a test a file's mode shuts this thread out even when it runs as root, as it does for a player.
class NoReadingPastModes {
public:
    NoReadingPastModes() {
        syscall(SYS_capget, &header, before);
        __user_cap_data_struct after[2] = {before[0], before[1]};
        after[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, after);
    }
    ~NoReadingPastModes() { syscall(SYS_capset, &header, before); }
    NoReadingPastModes(const NoReadingPastModes&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[2]{};
};

// Settings in a file that cannot be read start on their defaults, and the first save keeps that file beside the one
// it writes instead of writing over the player's settings.
TEST_F(StorageTest, APreferenceFileThatCannotBeReadIsKeptWhenTheNextSaveWrites) {
    const Files::Path file = Files::GetDataFolder() / "preferences.txt";
    const Files::Path copy = Files::GetDataFolder() / "preferences.damaged.txt";
    const std::string stored = "i \"slot\" \"3\"\ns \"name\" \"Vega\"\n";
    Files::Write(file, stored);
    Files::Write(copy, "an older damaged file");
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    {
        const NoReadingPastModes shutOut;
        ASSERT_THROW(Files::Read(file), IOError);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("slot", 9), 9);
        Preferences::SetInt("volume", 1);
        Preferences::Save();
    }
    ASSERT_EQ(chmod(copy.c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(copy), stored);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume"), 1);
    EXPECT_FALSE(Preferences::HasKey("slot"));

    // Once kept, the next save writes as ever.
    Preferences::SetInt("volume", 2);
    Preferences::Save();
    EXPECT_EQ(Files::Read(copy), stored);
}

TEST_F(StorageTest, AFailedWriteOrMoveLeavesTheOldFileWhole) {
    const Files::Path save = dataFolder.GetPath() / "save.dat", other = dataFolder.GetPath() / "other.DAT";
    Files::Write(save, "old");
    Files::Write(other, "other");
    Files::CreateFolder(dataFolder.GetPath() / "save.dat.tmp/in the way");

    EXPECT_THROW(Files::Write(save, "new"), IOError);
    EXPECT_THROW(Files::Move(other, save), IOError);
    EXPECT_THROW(Files::Read(dataFolder.GetPath() / "missing"), IOError);
    EXPECT_EQ(Files::Read(save), "old");
    EXPECT_THAT(Files::List(dataFolder.GetPath(), "dat"), testing::ElementsAre(other, save));
}

// The preferences' save and a move put their file in place by a rename and then sync the folder that holds the new
// name, so that a power cut after them keeps the name as well as the bytes that were synced before it.
TEST_F(StorageTest, AFileIsSyncedBeforeItsRenameAndItsFolderAfter) {
    const Files::Path kept = dataFolder.GetPath() / "Kept";
    Files::CreateFolder(kept);
    DiskStepsWatched watched;
    Preferences::SetInt("slot", 1);
    Preferences::Save();
    EXPECT_THAT(watched.TakeSteps(),
                testing::ElementsAre("write preferences.txt.tmp", "sync preferences.txt.tmp", "rename preferences.txt",
                                     "sync folder " + dataFolder.GetPath().filename().string()));

    Files::Move(dataFolder.GetPath() / "preferences.txt", kept / "moved.txt");
    EXPECT_THAT(watched.TakeSteps(), testing::ElementsAre("rename moved.txt", "sync folder Kept"));
    EXPECT_THAT(watched.TakeFailures(), testing::IsEmpty());
}

TEST_F(StorageTest, ThePlayerPicksAndExportsFilesInTheBrowser) {
    const Files::Path inbox = dataFolder.GetPath() / "Inbox";
    Files::CreateFolder(inbox);
    Files::Write(inbox / "first.dat", "1");
    Files::Write(inbox / "second.dat", "2");
    Driver driver(application);

    std::optional<std::string> picked;
    const auto pick = [&] {
        FilePicker::PickFile([&](const std::string& path) { picked = path; }, {FilePicker::GetFileType("bin")});
    };
    pick();
    Scenes::FindComponent<FileBrowser>()->ShowFolder(dataFolder.GetPath());
    for (const char* name : {"Inbox", "first.dat", "second.dat", "Choose"}) driver.Tap(name);
    EXPECT_EQ(picked, inbox / "second.dat");

    pick();
    driver.PressKey(Key::Escape);
    EXPECT_EQ(picked, "");

    FilePicker::ExportResult exported;
    FilePicker::ExportFile(inbox / "first.dat", [&](const FilePicker::ExportResult& result) { exported = result; });
    driver.Tap("Choose");
    EXPECT_TRUE(exported.IsDone());
    EXPECT_EQ(exported.Exported, std::vector{(inbox / "first (2).dat").string()});
    EXPECT_EQ(Files::Read(inbox / "first (2).dat"), "1") << "an export overwrites nothing";
    EXPECT_FALSE(FilePicker::IsOpen());

    FilePicker::ExportFile(inbox / "first.dat", [&](const FilePicker::ExportResult& result) { exported = result; });
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(exported.IsCancelled);
    EXPECT_FALSE(exported.IsDone());
    EXPECT_TRUE(exported.Failure.empty());
}

// A finger taps twice on a folder: the first tap opens it, and its first file comes up under the second, which chooses
// nothing; a tap on the spot a moment later chooses the file.
TEST_F(StorageTest, ADoubleTapOnAFolderOpensItAndChoosesNoFileOfIt) {
    const Files::Path outer = dataFolder.GetPath() / "Outer";
    Files::CreateFolder(outer / "Inner");
    Files::Write(outer / "Inner" / "only.dat", "1");
    Driver driver(application);
    driver.UseTouch(true);
    std::optional<std::string> picked;
    FilePicker::PickFile([&](const std::string& path) { picked = path; }, {FilePicker::GetFileType("bin")});
    Scenes::FindComponent<FileBrowser>()->ShowFolder(outer);
    const Vector2 row = driver.Locate("Inner");

    driver.Tap(row);
    driver.Tap(row);
    driver.Expect("only.dat");
    ASSERT_EQ(driver.Locate("only.dat"), row);
    EXPECT_THROW(driver.Tap("Choose"), DriveError) << "nothing was chosen to confirm";
    EXPECT_FALSE(picked);

    driver.Wait(0.5f);
    driver.Tap(row);
    driver.Tap("Choose");
    EXPECT_EQ(picked, outer / "Inner" / "only.dat");
}

// A finger taps twice on Cancel: the browser closes at the first tap, and the button that it covered, under the
// second, is not pressed; a tap on it a moment later is.
TEST_F(StorageTest, ADoubleTapOnCancelPressesNothingThatTheBrowserCovered) {
    const Ref<SceneObject> beneath = Spawn(
        "from: UI/Theme/Canvas\nchildren:\n  Under: {from: UI/Theme/Button, Anchor: Centre, Width: 1280, Height: 720}");
    int clicks = 0;
    beneath->FindDescendant("Under")->GetComponent<Button>()->Clicked.Subscribe([&] { ++clicks; });
    Driver driver(application);
    driver.UseTouch(true);
    std::optional<std::string> picked;
    FilePicker::PickFile([&](const std::string& path) { picked = path; }, {FilePicker::GetFileType("bin")});
    const Vector2 cancel = driver.Locate("Cancel");

    driver.Tap(cancel);
    driver.Tap(cancel);
    EXPECT_EQ(picked, "");
    EXPECT_FALSE(FilePicker::IsOpen());
    EXPECT_EQ(clicks, 0);

    driver.Wait(0.5f);
    driver.Tap(cancel);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StorageTest, AKeptBrowserNeverLeavesItsFolder) {
    const Files::Path inbox = dataFolder.GetPath() / "Inbox";
    Files::CreateFolder(inbox);
    FileBrowser::KeepWithin(inbox);
    Driver driver(application);
    FilePicker::PickFile([](const std::string&) {}, {FilePicker::GetFileType("bin")});
    FileBrowser& browser = *Scenes::FindComponent<FileBrowser>();
    driver.Expect(inbox.string());
    driver.Tap("Place/Up");
    driver.Expect(inbox.string());
    browser.ShowFolder(inbox / "..");
    driver.Expect(inbox.string());
    browser.ShowFolder("/");
    driver.Expect(inbox.string());
    FileBrowser::KeepWithin(dataFolder.GetPath());
}

}  // namespace
