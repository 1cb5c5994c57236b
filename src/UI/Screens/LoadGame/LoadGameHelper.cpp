#include "UI/Screens/LoadGame/LoadGameHelper.h"

#include "Engine/Application/GameController.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "IO/FileTransfer.h"
#include "Platform/Storage/Files.h"
#include "UI/UIController.h"

namespace LoadGameHelper {

namespace {

std::string FileName(const std::string& path) { return Files::Path(path).filename().string(); }

void ShowLoadError(const std::string& text) {
    UIController::Instance()->ShowMessageBox(text, MessageBoxButtons::Ok, {}, MessageBoxIcon::Error, "Load save file");
}

// The reader's reason begins by saying that the file is damaged; the message says it once.
std::string DescribeRefusedDamage(const std::string& fileName, std::string_view reason) {
    constexpr std::string_view SaidDamaged = "The save file is damaged: ";
    if (reason.starts_with(SaidDamaged))
        return Format("The file \"{0}\" is damaged and was not imported: {1}", fileName,
                      std::string(reason.substr(SaidDamaged.size())));
    return Format("The file \"{0}\" is damaged and was not imported. {1}", fileName, std::string(reason));
}

}  // namespace

void GetSaveGameHeaders(const Component& caller, HeadersHandler successfulCallback) {
    if (FileImporter::IsMultiFileImportSupported())
        return GetMultipleSaveGameHeaders(caller, std::move(successfulCallback));
    GetSaveGameHeader(caller, [callback = std::move(successfulCallback)](EngineSaveGameHeader header) {
        callback({std::move(header)});
    });
}

void GetSaveGameHeader(const Component& caller, std::function<void(EngineSaveGameHeader)> successfulCallback) {
    FileImporter::TryGetFileFromBrowser(caller, [callback = std::move(successfulCallback)](const std::string& path) {
        if (std::optional<EngineSaveGameHeader> header = GetSaveGameHeaderFromFilePath(path))
            callback(std::move(*header));
    });
}

void GetMultipleSaveGameHeaders(const Component& caller, HeadersHandler successfulCallback) {
    FileImporter::TryGetFilesFromBrowser(
        caller, [callback = std::move(successfulCallback)](const std::vector<std::string>& paths) {
            TakeHeadersFromPaths(paths, callback);
        });
}

void TakeHeadersFromPaths(const std::vector<std::string>& paths, const HeadersHandler& successfulCallback) {
    std::vector<EngineSaveGameHeader> headers;
    for (const std::string& path : paths) {
        std::optional<EngineSaveGameHeader> header = GetSaveGameHeaderFromFilePath(path);
        if (!header) return;  // its message has been shown; the whole pick ends here
        headers.push_back(std::move(*header));
    }
    if (!headers.empty()) successfulCallback(std::move(headers));
}

std::optional<EngineSaveGameHeader> GetSaveGameHeaderFromFilePath(const std::string& path) {
    Log::Info("Attempting to load header from custom path...");
    try {
        std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(path);
        if (!header) throw std::runtime_error("The file has no save header");
        if (header->SaveVersion < EngineIO::MinCompatibleSaveVersion) {
            ShowLoadError(
                Format("Cannot load the selected save file \"{0}\" as it was created in incompatible version {1}",
                       FileName(path), header->SaveVersion.ToString()));
            return std::nullopt;
        }
        // The header alone says nothing of the rest: a file cut short or changed on the way has a whole header.
        // A save of a newer game cannot be read here, and is listed as one that cannot be loaded.
        if (header->CanBeLoaded()) {
            if (const std::optional<std::string> damage = EngineIO::CheckSaveFile(path)) {
                Log::Warning("The save file \"{0}\" is damaged: {1}", path, *damage);
                ShowLoadError(DescribeRefusedDamage(FileName(path), *damage));
                return std::nullopt;
            }
        }
        return header;
    } catch (const std::exception& error) {
        // A file that the player picked and that is no save is bad input, not a fault: the message box says so.
        Log::Warning("Failed to read save game header at path \"{0}\": {1}", path, error.what());
        ShowLoadError(
            Format("It was not possible to load the file \"{0}\". Please ensure that a valid save file was selected or "
                   "contact {1}",
                   FileName(path), GameController::Instance()->SupportEmail));
        return std::nullopt;
    }
}

bool TryImportSaveGameHeaders(std::vector<EngineSaveGameHeader>& headers) {
    EngineIO::TryCreateSaveDirectoryIfRequired();
    for (EngineSaveGameHeader& header : headers) {
        try {
            const std::string destination =
                SaveGameUtilities::GetSavePath(Files::Path(header.FullPath).stem().string(), true);
            Files::Copy(header.FullPath, destination);
            header.FullPath = destination;
        } catch (const std::exception& error) {
            Log::Error("Failed to import save game header into local directory: {0}", error.what());
            return false;
        }
    }
    return true;
}

}  // namespace LoadGameHelper
