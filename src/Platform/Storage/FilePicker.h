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

// Copies into a folder that the player chooses. The callback tells whether every copy was made.
FilePermission ExportFile(const std::string& path, std::function<void(bool)> callback);
FilePermission ExportFiles(std::vector<std::string> paths, std::function<void(bool)> callback);

// The answer is empty when the player cancels.
FilePermission PickFile(std::function<void(const std::string&)> callback, std::vector<std::string> fileTypes);
FilePermission PickFiles(std::function<void(const std::vector<std::string>&)> callback,
                         std::vector<std::string> fileTypes);

}  // namespace FilePicker
