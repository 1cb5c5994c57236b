#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A file operation that the system refused. The message names the path and the cause; the code is the system's, where
// it gave one, so that a caller can tell a folder that may not be written from a full disk.
class IOError : public std::runtime_error {
public:
    explicit IOError(const std::string& message, std::error_code cause = {})
        : std::runtime_error(message), code(cause) {}

    std::error_code GetCode() const { return code; }

private:
    std::error_code code;
};

// Files and folders outside the shipped content. Operations throw IOError when they fail, and a file is always
// replaced in one step, so a crash or a full disk leaves the old one whole. The folder that a file is renamed into is
// synced after the rename, so that a power cut keeps the new name as well as the new bytes.
namespace Files {

using Path = std::filesystem::path;

// Where saves, variants and preferences live: the user's data folder unless another was set. It always exists.
const Path& GetDataFolder();
void SetDataFolder(const Path& folder);

bool Exists(const Path& file);
bool FolderExists(const Path& folder);
std::uintmax_t GetSize(const Path& file);
std::filesystem::file_time_type GetLastWriteTime(const Path& file);

// In name order, and empty for a missing folder. The extension has no dot and any case; an empty one matches all.
std::vector<Path> List(const Path& folder, std::string_view extension = {});
std::vector<Path> ListFolders(const Path& folder);

std::string Read(const Path& file);
// Through a temporary file beside it, named as the file with ".tmp" added. A write past the file-size limit fails as
// one on a full disk does.
void Write(const Path& file, std::string_view bytes);
// The temporary files of writes that a killed process left in a folder (not below it); how many went.
int DeleteUnfinishedWrites(const Path& folder);

void CreateFolder(const Path& folder);           // with its parents
void Copy(const Path& from, const Path& to);     // replaces `to`
void Move(const Path& from, const Path& to);     // fails when `to` exists; works across devices
void Replace(const Path& from, const Path& to);  // renames over `to` in one step, on one device
void Delete(const Path& file);                   // a missing file is no failure

// The steps by which a write or a move reaches the disk, in the order they are taken, each with the path it acts on
// (a rename's is the new name) and what the system answered. A folder that cannot be synced, as on a system that
// does not sync folders or one that may be written but not opened, fails nothing: the file is whole in its place.
enum class DiskStep { Write, SyncFile, Rename, SyncFolder };
using DiskStepWatch = std::function<void(DiskStep step, const Path& path, std::error_code answer)>;
// Hands every step from now on to `watch`, on the thread that takes it, and returns the watch before; an empty one
// ends the watching. Set it while no file is being written.
DiskStepWatch WatchDiskSteps(DiskStepWatch watch);

}  // namespace Files
