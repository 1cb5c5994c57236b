#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/ComparableSave.h"
#include "Support/SeededSandboxTest.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

namespace {

struct DamagedFile {
    std::string Name;
    std::string Bytes;
};

// Where each section's marker lies, by the string that introduces it: its length byte, then "[...]".
std::vector<size_t> MarkerPositions(const std::string& bytes) {
    std::vector<size_t> positions;
    for (size_t at = 0; at + 2 < bytes.size(); ++at) {
        const auto length = static_cast<uint8_t>(bytes[at]);
        if (length < 3 || length > 40 || at + 1 + length > bytes.size() || bytes[at + 1] != '[' ||
            bytes[at + length] != ']')
            continue;
        positions.push_back(at);
    }
    return positions;
}

// Where two files first differ, by the section that holds the byte.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < std::min(a.size(), b.size()) && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "none";
    std::string section = "the header";
    for (const size_t marker : MarkerPositions(a))
        if (marker < at) section = a.substr(marker + 1, static_cast<uint8_t>(a[marker]));
    return Format("byte {0} of {1} and {2}, in {3}", at, a.size(), b.size(), section);
}

size_t HeaderLength(const std::string& bytes) {
    BinaryReader reader(bytes);
    HeaderReader::Read(reader);
    return reader.GetPosition();
}

// Damage of the kinds that disks, transfers and editors do: bits flipped, the file cut short, a count or a text that
// claims more than the file holds, and noise after a header that reads.
std::vector<DamagedFile> Damage(const std::string& bytes, int flips, int cuts, int counts, int noises) {
    std::vector<DamagedFile> files;
    RandomGenerator random(static_cast<int>(bytes.size()));
    const int size = static_cast<int>(bytes.size());
    for (int i = 0; i < flips; ++i) {
        const int at = random.Next(size), bit = random.Next(8);
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        files.push_back({Format("bit {0} of byte {1} flipped", bit, at), std::move(damaged)});
    }
    for (int i = 1; i <= cuts; ++i) {
        const size_t length = bytes.size() * i / (cuts + 1);
        files.push_back({Format("cut at {0}/{1}", i, cuts + 1), bytes.substr(0, length)});
    }
    const std::vector<size_t> markers = MarkerPositions(bytes);
    for (int i = 0; i < counts && !markers.empty(); ++i) {
        const size_t marker = markers[i * markers.size() / counts];
        const size_t body = marker + 1 + static_cast<uint8_t>(bytes[marker]);
        if (body + 4 > bytes.size()) continue;
        for (const int32_t huge : {INT32_MAX, -1, 1 << 30}) {
            std::string damaged = bytes;
            damaged.replace(body, 4, reinterpret_cast<const char*>(&huge), 4);
            // Where the file already holds that value (an id of none is -1), nothing is damaged.
            if (damaged == bytes) continue;
            files.push_back({Format("count {0} after the marker at {1}", huge, marker), std::move(damaged)});
        }
        std::string longText = bytes;
        longText.replace(marker, 1, "\xff\xff\xff\xff\x07");
        files.push_back({Format("marker at {0} claims 2 GB", marker), std::move(longText)});
    }
    const size_t header = HeaderLength(bytes);
    for (int i = 0; i < noises; ++i) {
        std::string damaged = bytes;
        for (size_t at = header; at < damaged.size(); ++at) damaged[at] = static_cast<char>(random.Next(256));
        files.push_back({Format("noise after the header, round {0}", i), std::move(damaged)});
    }
    return files;
}

// As a file written before saves carried a check value: the same sections, ending at the end marker.
std::string WithoutCheck(const std::string& bytes) {
    const std::string end =
        std::string(1, static_cast<char>(SaveFile::EndMarker.size())) + std::string(SaveFile::EndMarker);
    return bytes.substr(0, bytes.rfind(end) + end.size());
}

struct Tally {
    int Files = 0, Refused = 0, FailedToStart = 0, Loaded = 0, LoadedWithErrors = 0, LoadedAndSavedDifferently = 0;
    double LongestSeconds = 0;
};

}  // namespace

// Damaged copies of real saves, each taken through the load screen's road as a player would: every one is refused with
// its reason or fails to start cleanly, and no file whose check value is present loads. The figures are printed. The
// regular run takes a small world; the corpus of record is the disabled test, played with
//     veltrane-tests --gtest_also_run_disabled_tests --gtest_filter='DamagedSaves.DISABLED_*'
class DamagedSaves : public SeededSandboxTest {
protected:
    struct Run {
        int Sectors, Flips, Cuts, Counts, Noises;
    };

    void Play(const Run& run) {
        StartSandbox(5, Format("WorldGeneratorSettings: {{MinNumScenes: {0}, MaxNumScenes: {0}}}", run.Sectors));
        SkipIntro();
        Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
        FastForward(60);
        const std::string original = SaveGame();
        const std::string bytes = Files::Read(original);
        const auto header = SaveGameUtilities::LoadHeader(original);
        ASSERT_TRUE(header);
        const std::string path = SaveGameUtilities::GetSavePath("Damaged", false);

        const Log::Sink previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
        const Logging::Output previousOutput = Logging::SetOutput([](const std::string&) {});
        Tally checked, unchecked;
        for (const DamagedFile& file : Damage(bytes, run.Flips, run.Cuts, run.Counts, run.Noises))
            LoadOne(file, *header, path, checked);
        const std::string plain = WithoutCheck(bytes);
        // What the undamaged file loads into, saved at once: a damaged file that loads into anything else has had
        // its damage taken for data. (A first load settles a little of what a new game left open, so the file as
        // written is no measure.)
        Tally control;
        LoadOne({"undamaged", plain}, *header, path, control);
        ASSERT_EQ(control.Loaded, 1);
        const std::string wholeGame = lastSaved;
        LoadOne({"undamaged, again", plain}, *header, path, control, &wholeGame);
        ASSERT_EQ(control.LoadedAndSavedDifferently, 0) << "from " << FirstDifference(wholeGame, lastSaved);
        for (const DamagedFile& file : Damage(plain, run.Flips, run.Cuts, run.Counts, run.Noises))
            LoadOne(file, *header, path, unchecked, &wholeGame);
        Logging::SetOutput(previousOutput);
        Log::SetSink(previousSink);

        for (const auto& [name, tally] : {std::pair{"with check value", checked}, {"without check value", unchecked}})
            std::printf(
                "Damaged saves of %d sectors (%zu bytes), %s: %d files, %d refused, %d failed to start, %d loaded "
                "(%d of them with errors logged, %d saved back differently); longest load %.2f s\n",
                run.Sectors, bytes.size(), name, tally.Files, tally.Refused, tally.FailedToStart, tally.Loaded,
                tally.LoadedWithErrors, tally.LoadedAndSavedDifferently, tally.LongestSeconds);
        for (const auto& [error, count] : errorsOfLoadedFiles)
            std::printf("  %d loaded after: %s\n", count, error.c_str());
        EXPECT_EQ(checked.Loaded, 0);
        EXPECT_EQ(checked.Refused + checked.FailedToStart, checked.Files);
    }

    std::string lastSaved;                           // what the last file that loaded was saved as, normalised
    std::vector<std::string> errors;                 // logged since the last file was put in place
    std::map<std::string, int> errorsOfLoadedFiles;  // the first error of each file that loaded, and how often

    // Refused at once, failed to start, or loaded and played a moment; then saved again when it loaded.
    void LoadOne(const DamagedFile& file, const EngineSaveGameHeader& header, const std::string& path, Tally& tally,
                 const std::string* wholeGame = nullptr) {
        SCOPED_TRACE(file.Name);
        ++tally.Files;
        Files::Write(path, file.Bytes);
        errors.clear();
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = Game().GetScenarioInfoById(header.ScenarioInfoId);
        request->FullSaveGamePath = path;
        request->SaveVersion = header.SaveVersion;
        const auto started = std::chrono::steady_clock::now();
        const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
        const auto boxShown = [&] { return box() && box()->IsCurrentScreen(); };
        if (!Loader().TryLoadScenario(request)) {
            ASSERT_TRUE(StepUntil(boxShown));
            ++tally.Refused;
            box()->Ok();
            StepFrames();
        } else {
            WaitForWorld();
            if (EngineKVO::LoadFailed()) {
                ASSERT_TRUE(StepUntil(boxShown));
                ++tally.FailedToStart;
                box()->Ok();
                WaitForWorld();
            } else {
                ++tally.Loaded;
                if (!errors.empty()) {
                    ++tally.LoadedWithErrors;
                    ++errorsOfLoadedFiles[errors.front().substr(0, 100)];
                }
                const std::string saved = ComparableSave(EngineIO::ReadSavedGame(SaveGame()));
                if (wholeGame && saved != *wholeGame) ++tally.LoadedAndSavedDifferently;
                lastSaved = saved;
                if (View().GetCinematicScreen()->IsPlaying()) SkipIntro();
                const double before = Engine().ScenarioElapsedTime;
                StepSeconds(0.5f);
                EXPECT_GT(Engine().ScenarioElapsedTime, before + 0.4);
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        tally.LongestSeconds = std::max(tally.LongestSeconds, seconds);
    }
};

TEST_F(DamagedSaves, AreRefusedOrFailToStartCleanly) { Play({3, 6, 6, 3, 1}); }

TEST_F(DamagedSaves, DISABLED_CorpusOverTwelveSectors) { Play({12, 64, 63, 16, 8}); }

TEST_F(DamagedSaves, DISABLED_CorpusOverOneHundredAndTwentyEightSectors) { Play({128, 64, 63, 16, 8}); }
