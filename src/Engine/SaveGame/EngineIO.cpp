#include "Engine/SaveGame/EngineIO.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/SaveGameModelExporter.h"
#include "Engine/SaveGame/SaveGameModelImporter.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

namespace EngineIO {

namespace {

constexpr const char* TemporaryExtension = ".tmp";

// The name needs the scenario; without one, validation refuses the save before the name matters.
std::string SaveFileName(const EngineKVO& engine) {
    const Ref<WorldBase> world = engine.GetWorld();
    return world && world->scenarioInfo ? engine.GetSaveFileName() : std::string();
}

bool IsPermadeath(const EngineKVO& engine) {
    const Ref<WorldBase> world = engine.GetWorld();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : Ref<ScenarioOptions>();
    return options && options->Permadeath;
}

std::string SupportContact() {
    const Ref<GameController> game = GameController::Instance();
    return game ? game->SupportEmail : std::string();
}

std::string RecordedPath(Ref<WorldBase> world) {
    const auto data = world ? world->GetLastLoadedData() : nullptr;
    return data ? data->FullSaveGamePath : std::string();
}

void RecordPath(Ref<WorldBase> world, const std::string& path) {
    if (const auto data = world ? world->GetLastLoadedData() : nullptr) data->FullSaveGamePath = path;
}

// Why the file at the path is damaged, as the load screen tells it: a check that fails, a file too short to name its
// format (an empty one most often), or, in a format this game reads, an end that does not read. None when it is
// sound, when it cannot be read (copying it then fails as it did before), and for a format this game does not know,
// which a newer game may end in its own way.
std::optional<std::string> FindDamage(const std::string& path) {
    try {
        const std::string bytes = Files::Read(path);
        if (SaveFile::FailsItsCheck(bytes)) return std::string(SaveFile::FailedCheckReason);
        BinaryReader versionReader(bytes);
        Version version;
        try {
            version = ReadVersion(versionReader);
        } catch (const BinaryFormatError&) {
            return std::string("Its header cannot be read");
        }
        if (!IsSaveVersionCompatible(version)) return std::nullopt;
        return SaveFile::FindDamageAsListed(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A save taken from the world and not yet on disk. Writing it touches neither the engine nor the log, so that it can
// run beside the game; what the log is to hear is kept for the main thread.
struct PendingSave {
    std::string Path;
    std::string BackupPath;
    SavedGame Game;
    bool BackedUp = false;           // the earlier file at the path became the backup
    std::string DamagedEarlier;      // why the earlier file at the path was too damaged to become the backup
    std::string UndeletedTemporary;  // why the unfinished file could not be deleted
    std::exception_ptr Failure;

    void Write();
};

void PendingSave::Write() {
    try {
        BinaryWriter writer;
        SaveGameWriter::Write(writer, Game);
        SaveFile::AppendCheck(writer, std::filesystem::path(Path).filename().string());
        // Its many small records are freed here rather than in a frame, the units' kept for the next save.
        SaveGameModelExporter::KeepForNextSave(std::move(Game.Units));
        Game = SavedGame();

        // The new file is whole before anything of the old one is touched: a full disk or a killed process leaves
        // the earlier save in its place, and the backup as it was.
        const std::string temporary = Path + TemporaryExtension;
        try {
            Files::Write(temporary, writer.GetBytes());
            if (Files::Exists(Path)) {
                // The backup keeps the save that was written over, so that it can be loaded in its place. A file
                // that cannot load is no such save: it is written over alone, and the backup keeps what it holds,
                // which may be the last sound copy of that very file.
                if (const auto damage = FindDamage(Path)) {
                    DamagedEarlier = *damage;
                } else {
                    Files::Copy(Path, BackupPath);  // replaces the earlier backup in one step
                    BackedUp = true;
                }
            }
            Files::Replace(temporary, Path);  // in one step: the path holds a whole file, the old or the new
        } catch (...) {
            // Only what is there is deleted: in a folder that may not be written the unfinished file was never made,
            // and one that may not even be searched cannot tell that it is not there.
            std::error_code unknown;
            if (std::filesystem::exists(temporary, unknown)) {
                try {
                    Files::Delete(temporary);
                } catch (const std::exception& error) {
                    UndeletedTemporary = error.what();
                }
            }
            throw;
        }
    } catch (...) {
        Failure = std::current_exception();
    }
}

// The main thread's steps of a save, up to the model with its header. Throws on failure.
std::unique_ptr<PendingSave> TakeSave(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave,
                                      std::optional<std::string>& savePath) {
    savePath.reset();
    const Ref<WorldBase> world = engine.GetWorld();
    if (world) world->CanLoadLastSave = true;

    const std::string folder = SaveGameUtilities::GetSaveDirectory();
    if (!Files::FolderExists(folder)) Files::CreateFolder(folder);
    savePath = SaveGameUtilities::GetSavePath(saveFileName, !isAutoSave);
    Log::Info("Start save game to: {0}", *savePath);

    auto pending = std::make_unique<PendingSave>();
    pending->Path = *savePath;
    pending->BackupPath = SaveGameUtilities::GetBackupPath();
    SaveGameModelExporter exporter;
    pending->Game = exporter.Export(engine);
    pending->Game.Header = SaveGameModelExporter::ExportHeader(engine, SaveVersion, isAutoSave);
    return pending;
}

// The main thread's steps after writing: the log hears what happened, and the world where it was saved. Rethrows
// the failure of the write.
void FinishSave(PendingSave& save, Ref<WorldBase> world) {
    if (save.BackedUp) Log::Info("Backed up old save game to: {0}", save.BackupPath);
    if (!save.DamagedEarlier.empty())
        Log::Warning("The earlier \"{0}\" was damaged and is not kept as the backup: {1}", save.Path,
                     save.DamagedEarlier);
    if (!save.UndeletedTemporary.empty())
        Log::Error("Cannot delete the unfinished save \"{0}{1}\": {2}", save.Path, TemporaryExtension,
                   save.UndeletedTemporary);
    if (save.Failure) std::rethrow_exception(save.Failure);
    RecordPath(world, save.Path);
    Log::Info("Saving complete...");
}

// A folder or a disk that refuses to be written, where more space would not help.
bool IsRefusedWriting(std::error_code code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
           code == std::errc::read_only_file_system;
}

// Logs a failed save; the message for the player, when there is one.
std::optional<std::string> ReportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const IOError& error) {
        Log::Error("Cannot save game. Exception occured: {0}", error.what());
        if (IsRefusedWriting(error.GetCode()))
            return Format(
                "An I/O exception occured. The save folder \"{0}\" cannot be written to ({1}). Please "
                "ensure it may be written to or retry. Contact {2} for further assistance.",
                SaveGameUtilities::GetSaveDirectory(), error.GetCode().message(), SupportContact());
        return "An I/O exception occured. Please ensure there is enough disk space available or retry. Contact " +
               SupportContact() + " for further assistance.";
    } catch (const std::exception& error) {
        Log::Error("Cannot save game. Exception occured: {0}", error.what());
    } catch (...) {
        Log::Error("Cannot save game. Exception occured");
    }
    return std::nullopt;
}

// The save being written, with what the main thread does once it has ended. The program waits for it before it ends,
// so that quitting never cuts a save short.
class SaveInFlight {
public:
    ~SaveInFlight() {
        if (thread.joinable()) thread.join();
    }

    bool IsBusy() const { return static_cast<bool>(save); }
    bool HasEnded() const { return ended.load(std::memory_order_acquire); }

    void Start(std::unique_ptr<PendingSave> pending, std::function<void(PendingSave&)> onEnded) {
        save = std::move(pending);
        finish = std::move(onEnded);
        ended.store(false, std::memory_order_relaxed);
        try {
            thread = std::thread([this, writing = save.get()] {
                writing->Write();
                ended.store(true, std::memory_order_release);
            });
        } catch (const std::system_error&) {
            save->Write();  // no thread to be had: written in the frame, as it has to be
            ended.store(true, std::memory_order_relaxed);
        }
    }

    // Waits for the writing to end, and tells it. What is told may start the next save.
    void Finish() {
        if (!save) return;
        if (thread.joinable()) thread.join();
        const std::unique_ptr<PendingSave> ending = std::move(save);
        const std::function<void(PendingSave&)> tell = std::move(finish);
        finish = nullptr;
        tell(*ending);
    }

private:
    std::unique_ptr<PendingSave> save;
    std::function<void(PendingSave&)> finish;
    std::atomic<bool> ended{false};
    std::thread thread;
};

SaveInFlight& InFlight() {
    static SaveInFlight slot;
    return slot;
}

// A permadeath game keeps one file. The earlier one goes only once its successor is whole, so that a failed save
// never leaves the player with none.
void StartSaveKeepingOneFile(EngineKVO& engine, SaveDone done) {
    WaitForSaves();  // the recorded path is then that of the last save
    const Ref<WorldBase> world = engine.GetWorld();
    const std::string previous = RecordedPath(world);
    StartSaveWithValidation(engine, SaveFileName(engine), false,
                            [world, previous, done](bool saved, const std::optional<std::string>& message) {
                                if (!saved) {
                                    RecordPath(world, previous);
                                } else if (!previous.empty() && previous != RecordedPath(world)) {
                                    try {
                                        Files::Delete(previous);
                                    } catch (const std::exception& error) {
                                        Log::Error("Cannot delete the previous save of a permadeath game: {0}",
                                                   error.what());
                                    }
                                }
                                if (done) done(saved, message);
                            });
}

// Runs a save to its end.
bool SaveAndWait(const std::function<void(SaveDone)>& start, std::optional<std::string>& errorMessage) {
    bool saved = false;
    start([&](bool ended, const std::optional<std::string>& message) {
        saved = ended;
        errorMessage = message;
    });
    WaitForSaves();
    return saved;
}

}  // namespace

bool IsSaveVersionCompatible(Version version) { return version >= MinCompatibleSaveVersion && version <= SaveVersion; }

void StartSave(EngineKVO& engine, SaveDone done) {
    if (const Ref<WorldBase> world = engine.GetWorld()) ++world->SaveGameCount;
    if (IsPermadeath(engine)) return StartSaveKeepingOneFile(engine, std::move(done));
    StartSaveWithValidation(engine, SaveFileName(engine), false, std::move(done));
}

void StartAutoSave(EngineKVO& engine, SaveDone done) {
    if (IsPermadeath(engine)) return StartSaveKeepingOneFile(engine, std::move(done));

    // A stored slot outside the ring (the file was edited, or the ring made smaller) starts it again.
    const int slots = std::max(1, GameSettings::Current().NumAutosaves);
    int slot = Preferences::GetInt(GameController::AutoSaveNumKey, 0);
    if (slot < 0 || slot >= slots) slot = 0;
    Preferences::SetInt(GameController::AutoSaveNumKey, (slot + 1) % slots);
    StartSaveWithValidation(engine, AutoSaveName + std::to_string(slot), true, std::move(done));
}

void StartSaveWithValidation(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave, SaveDone done) {
    WaitForSaves();
    if (std::string reason; !Validate(engine, reason)) {
        Log::Error("Cannot save game. Validation failed: {0}", reason);
        if (done)
            done(false, "An internal error occured. Please contact " + SupportContact() + " for further assistance.");
        return;
    }
    std::optional<std::string> savePath;
    std::unique_ptr<PendingSave> pending;
    try {
        pending = TakeSave(engine, saveFileName, isAutoSave, savePath);
    } catch (...) {
        // Nothing was written: the file at the path, if any, is the earlier save.
        const std::optional<std::string> message = ReportFailure(std::current_exception());
        if (done) done(false, message);
        return;
    }
    InFlight().Start(std::move(pending), [world = engine.GetWorld(), done = std::move(done)](PendingSave& save) {
        std::optional<std::string> message;
        bool saved = true;
        try {
            FinishSave(save, world);
        } catch (...) {
            // The file at the path is the earlier save, untouched: the new one is never written in its place by
            // halves, and what was written of it is gone.
            message = ReportFailure(std::current_exception());
            saved = false;
        }
        if (done) done(saved, message);
    });
}

bool IsSaving() { return InFlight().IsBusy(); }

void FinishSaves() {
    if (InFlight().IsBusy() && InFlight().HasEnded()) InFlight().Finish();
}

void WaitForSaves() { InFlight().Finish(); }

bool Save(EngineKVO& engine, std::optional<std::string>& errorMessage) {
    return SaveAndWait([&](SaveDone done) { StartSave(engine, std::move(done)); }, errorMessage);
}

bool AutoSave(EngineKVO& engine) {
    std::optional<std::string> errorMessage;
    return SaveAndWait([&](SaveDone done) { StartAutoSave(engine, std::move(done)); }, errorMessage);
}

bool SaveWithValidation(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave,
                        std::optional<std::string>& errorMessage) {
    errorMessage.reset();
    return SaveAndWait(
        [&](SaveDone done) { StartSaveWithValidation(engine, saveFileName, isAutoSave, std::move(done)); },
        errorMessage);
}

void Save(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave, std::optional<std::string>& savePath) {
    WaitForSaves();
    const std::unique_ptr<PendingSave> pending = TakeSave(engine, saveFileName, isAutoSave, savePath);
    pending->Write();
    FinishSave(*pending, engine.GetWorld());
}

bool Validate(EngineKVO& engine, std::string& reason) {
    const Ref<WorldBase> world = engine.GetWorld();
    if (!world) {
        reason = "No world assigned";
        return false;
    }
    if (!world->scenarioInfo) {
        reason = "Cannot save without world scenario info";
        return false;
    }
    return true;
}

SavedGame ReadSavedGame(const std::string& savePath) { return ReadSaveFile(savePath).Game; }

SaveFileContents ReadSaveFile(const std::string& savePath) {
    const std::string bytes = Files::Read(savePath);
    BinaryReader versionReader(bytes);
    if (SaveFile::FailsItsCheck(bytes)) throw BinaryFormatError(std::string(SaveFile::FailedCheckReason));
    if (!IsSaveVersionCompatible(ReadVersion(versionReader)))
        throw IOError("Unable to load save game. No compatible reader found");
    return SaveFile::Read(bytes);
}

std::optional<std::string> CheckSaveFile(const std::string& savePath) {
    try {
        ReadSaveFile(savePath);
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

void Load(const std::string& savePath, EngineKVO& engine) {
    Log::Info("Loading gamedata from \"{0}\"", savePath);
    SavedGame game = ReadSavedGame(savePath);
    SaveGameModelImporter170 importer;
    importer.Import(game, engine);
    Log::Info("Loading complete...");
}

bool TryCreateSaveDirectoryIfRequired() {
    try {
        const std::string folder = SaveGameUtilities::GetSaveDirectory();
        if (!Files::FolderExists(folder)) Files::CreateFolder(folder);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot create the save folder: {0}", error.what());
        return false;
    }
}

void TryDeletePreviousSaveFileWhenPermadeath(EngineKVO& engine) {
    if (!IsPermadeath(engine)) return;
    WaitForSaves();  // a save being written is the one to delete
    const std::string path = RecordedPath(engine.GetWorld());
    if (path.empty()) return;
    try {
        Files::Delete(path);
        RecordPath(engine.GetWorld(), {});
    } catch (const std::exception& error) {
        Log::Error("Cannot delete the save of a permadeath game: {0}", error.what());
    }
}

}  // namespace EngineIO
