#include "Engine/SaveGame/EngineIO.h"

#include <filesystem>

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

// In one step, so that the path always holds a whole file, the old or the new.
void ReplaceFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw IOError("Cannot move \"" + from + "\" to \"" + to + "\": " + error.message());
}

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

std::string RecordedPath(const EngineKVO& engine) {
    const Ref<WorldBase> world = engine.GetWorld();
    const auto data = world ? world->GetLastLoadedData() : nullptr;
    return data ? data->FullSaveGamePath : std::string();
}

void RecordPath(EngineKVO& engine, const std::string& path) {
    const Ref<WorldBase> world = engine.GetWorld();
    if (const auto data = world ? world->GetLastLoadedData() : nullptr) data->FullSaveGamePath = path;
}

// A permadeath game keeps one file. The earlier one goes only once its successor is whole, so that a failed save
// never leaves the player with none.
bool SaveKeepingOneFile(EngineKVO& engine, std::optional<std::string>& errorMessage) {
    const std::string previous = RecordedPath(engine);
    if (!SaveWithValidation(engine, SaveFileName(engine), false, errorMessage)) {
        RecordPath(engine, previous);
        return false;
    }
    if (!previous.empty() && previous != RecordedPath(engine)) {
        try {
            Files::Delete(previous);
        } catch (const std::exception& error) {
            Log::Error("Cannot delete the previous save of a permadeath game: {0}", error.what());
        }
    }
    return true;
}

}  // namespace

bool IsSaveVersionCompatible(Version version) { return version >= MinCompatibleSaveVersion && version <= SaveVersion; }

bool Save(EngineKVO& engine, std::optional<std::string>& errorMessage) {
    if (const Ref<WorldBase> world = engine.GetWorld()) ++world->SaveGameCount;
    if (IsPermadeath(engine)) return SaveKeepingOneFile(engine, errorMessage);
    return SaveWithValidation(engine, SaveFileName(engine), false, errorMessage);
}

bool AutoSave(EngineKVO& engine) {
    std::optional<std::string> errorMessage;
    if (IsPermadeath(engine)) return SaveKeepingOneFile(engine, errorMessage);

    // A stored slot outside the ring (the file was edited, or the ring made smaller) starts it again.
    const int slots = std::max(1, GameSettings::Current().NumAutosaves);
    int slot = Preferences::GetInt(GameController::AutoSaveNumKey, 0);
    if (slot < 0 || slot >= slots) slot = 0;
    const bool saved = SaveWithValidation(engine, AutoSaveName + std::to_string(slot), true, errorMessage);
    Preferences::SetInt(GameController::AutoSaveNumKey, (slot + 1) % slots);
    return saved;
}

bool SaveWithValidation(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave,
                        std::optional<std::string>& errorMessage) {
    errorMessage.reset();
    if (std::string reason; !Validate(engine, reason)) {
        errorMessage = "An internal error occured. Please contact " + SupportContact() + " for further assistance.";
        Log::Error("Cannot save game. Validation failed: {0}", reason);
        return false;
    }
    std::optional<std::string> savePath;
    try {
        Save(engine, saveFileName, isAutoSave, savePath);
        return true;
    } catch (const IOError& error) {
        errorMessage =
            "An I/O exception occured. Please ensure there is enough disk space available or retry. Contact " +
            SupportContact() + " for further assistance.";
        Log::Error("Cannot save game. Exception occured: {0}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Cannot save game. Exception occured: {0}", error.what());
    }
    // The file at the path is the earlier save, untouched: the new one is never written in its place by halves, and
    // what was written of it is gone.
    return false;
}

void Save(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave, std::optional<std::string>& savePath) {
    savePath.reset();
    const Ref<WorldBase> world = engine.GetWorld();
    if (world) world->CanLoadLastSave = true;

    const std::string folder = SaveGameUtilities::GetSaveDirectory();
    if (!Files::FolderExists(folder)) Files::CreateFolder(folder);
    savePath = SaveGameUtilities::GetSavePath(saveFileName, !isAutoSave);
    Log::Info("Start save game to: {0}", *savePath);

    SaveGameModelExporter exporter;
    SavedGame game = exporter.Export(engine);
    game.Header = SaveGameModelExporter::ExportHeader(engine, SaveVersion, isAutoSave);
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    SaveFile::AppendCheck(writer, std::filesystem::path(*savePath).filename().string());

    // The new file is whole before anything of the old one is touched: a full disk or a killed process leaves the
    // earlier save in its place, and the backup as it was.
    const std::string temporary = *savePath + TemporaryExtension;
    try {
        Files::Write(temporary, writer.GetBytes());
        if (Files::Exists(*savePath)) SaveGameUtilities::BackupSaveFile(*savePath);
        ReplaceFile(temporary, *savePath);
    } catch (...) {
        try {
            Files::Delete(temporary);
        } catch (const std::exception& error) {
            Log::Error("Cannot delete the unfinished save \"{0}\": {1}", temporary, error.what());
        }
        throw;
    }
    RecordPath(engine, *savePath);
    Log::Info("Saving complete...");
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
    const std::string path = RecordedPath(engine);
    if (path.empty()) return;
    try {
        Files::Delete(path);
        RecordPath(engine, {});
    } catch (const std::exception& error) {
        Log::Error("Cannot delete the save of a permadeath game: {0}", error.what());
    }
}

}  // namespace EngineIO
