#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/FileBrowser.h"
#include "Platform/Storage/FilePicker.h"
#include "Platform/Storage/Preferences.h"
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

TEST_F(StorageTest, ADamagedPreferenceFileGivesTheDefaultsAndAWarning) {
    for (const char* text : {"i \"slot\" \"3\"\ns \"name\" \"cut of", "i \"slot\" \"three\"\n", "\x01\x02 noise"}) {
        Files::Write(Files::GetDataFolder() / "preferences.txt", text);
        int warnings = 0;
        const Log::Sink previous =
            Log::SetSink([&](Log::Level level, const std::string&) { warnings += level == Log::Level::Warning; });
        Preferences::Reload();
        Log::SetSink(previous);
        EXPECT_EQ(Preferences::GetInt("slot", 9), 9) << text;
        EXPECT_EQ(warnings, 1) << text;
    }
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

    bool isExported = false;
    FilePicker::ExportFile(inbox / "first.dat", [&](bool success) { isExported = success; });
    driver.Tap("Choose");
    EXPECT_TRUE(isExported);
    EXPECT_EQ(Files::Read(inbox / "first (2).dat"), "1") << "an export overwrites nothing";
    EXPECT_FALSE(FilePicker::IsOpen());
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
