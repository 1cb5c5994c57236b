/*
 * Puts up the in-game browser for each pick or export and hands its answer on in the form the
 * caller asked for. A request only opens the browser; the lambda passed along with it does the
 * rest once the browser reports. A pick passes on the chosen paths, while an export copies its
 * files into the chosen folder before it calls back.
 */
#include "Platform/Storage/FilePicker.h"

#include "Platform/Content/Content.h"
#include "Platform/Storage/FileBrowser.h"

namespace FilePicker {
namespace {

Ref<FileBrowser> browser;

FilePermission Browse(FileBrowser::Goal goal, std::vector<std::string> fileTypes, FileBrowser::Callback callback) {
    // The reference holds a single browser, so an earlier one goes before it is overwritten and
    // out of reach.
    if (browser) Destroy(browser->GetObject());
    browser = Instantiate(*Content::Require<FileBrowser>("UI/FileBrowser/FileBrowser"));
    browser->Open(goal, std::move(fileTypes), std::move(callback));
    return FilePermission::Granted;
}

// The player's own files are never overwritten.
Files::Path FindFreeName(const Files::Path& folder, const Files::Path& file) {
    Files::Path target = folder / file.filename();
    // With "a.txt" and "a (2).txt" there, another "a.txt" becomes "a (3).txt". Two files of one
    // name in the same export part the same way, as the first copy exists when the second looks.
    for (int copy = 2; Files::Exists(target); ++copy)
        target = folder / Format("{0} ({1}){2}", file.stem().string(), copy, file.extension().string());
    return target;
}

ExportResult CopyInto(const Files::Path& folder, const std::vector<std::string>& files) {
    ExportResult result;
    try {
        for (const std::string& file : files) {
            const Files::Path copy = FindFreeName(folder, file);
            Files::Copy(file, copy);
            // Noted only once the copy is made, so after a failure the list still tells which
            // files arrived.
            result.Exported.push_back(copy.string());
        }
    } catch (const IOError& error) {
        Log::Warning("The export failed. {0}", error);
        result.Failure = error.what();
    }
    return result;
}

}  // namespace

bool IsOpen() { return static_cast<bool>(browser); }

std::string GetFileType(std::string_view extension) { return std::string(extension == "bin" ? "" : extension); }

FilePermission ExportFile(const std::string& path, std::function<void(const ExportResult&)> callback) {
    return ExportFiles({path}, std::move(callback));
}

FilePermission ExportFiles(std::vector<std::string> paths, std::function<void(const ExportResult&)> callback) {
    // The paths are captured by value, because this function has returned by the time the player
    // chooses.
    return Browse(FileBrowser::Goal::Folder, {}, [=](const std::vector<std::string>& chosen) {
        const ExportResult result =
            chosen.empty() ? ExportResult{.IsCancelled = true} : CopyInto(chosen.front(), paths);
        if (callback) callback(result);
    });
}

FilePermission PickFile(std::function<void(const std::string&)> callback, std::vector<std::string> fileTypes) {
    return Browse(FileBrowser::Goal::OneFile, std::move(fileTypes),
                  [=](const std::vector<std::string>& chosen) { callback(chosen.empty() ? "" : chosen.front()); });
}

FilePermission PickFiles(std::function<void(const std::vector<std::string>&)> callback,
                         std::vector<std::string> fileTypes) {
    return Browse(FileBrowser::Goal::SeveralFiles, std::move(fileTypes), std::move(callback));
}

}  // namespace FilePicker
