#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The answer to a request for files: refused, granted, or to be asked of the player first.
enum class FilePermission { Denied, Granted, ShouldAsk };

// Lets the player carry files into and out of the game, through the in-game file browser. A request answers with its
// permission at once and calls back when the browser closes.
namespace FilePicker {

constexpr bool CanExportFiles() { return true; }
constexpr bool CanExportMultipleFiles() { return true; }
constexpr bool CanPickMultipleFiles() { return true; }

bool IsOpen();

// The type that stands for an extension in a request. "bin" stands for any file.
std::string GetFileType(std::string_view extension);

// How an export ended: cancelled, done, or stopped by the system at one of the files.
struct ExportResult {
    bool IsCancelled = false;
    std::vector<std::string> Exported;  // the copies made, in the order of the files given
    std::string Failure;                // why the next copy could not be made, as the system says; empty if none failed

    bool IsDone() const { return !IsCancelled && Failure.empty(); }
};

// Copies into a folder that the player chooses, in the order given, and stops at the first copy that fails.
FilePermission ExportFile(const std::string& path, std::function<void(const ExportResult&)> callback);
FilePermission ExportFiles(std::vector<std::string> paths, std::function<void(const ExportResult&)> callback);

// The answer is empty when the player cancels.
FilePermission PickFile(std::function<void(const std::string&)> callback, std::vector<std::string> fileTypes);
FilePermission PickFiles(std::function<void(const std::vector<std::string>&)> callback,
                         std::vector<std::string> fileTypes);

}  // namespace FilePicker
