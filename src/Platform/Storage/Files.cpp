#include "Platform/Storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

namespace fs = std::filesystem;
using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Path dataFolder;
DiskStepWatch stepWatch;

[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code error) {
    throw IOError("Cannot " + std::string(action) + " \"" + path.string() + "\": " + error.message(), error);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Runs a file system call that reports through an error code.
template <class Call>
auto Checked(std::string_view action, const Path& path, Call call) {
    std::error_code error;
    auto result = call(error);
    if (error) Fail(action, path, error);
    return result;
}

Path FindUserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Veltrane"), SDL_free);
    if (!path) throw IOError(std::string("Cannot find the user's data folder: ") + SDL_GetError());
    return path.get();
}

template <class Filter>
std::vector<Path> ListEntries(const Path& folder, Filter accepts) {
    std::vector<Path> paths;
    if (!FolderExists(folder)) return paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (accepts(entry->path())) paths.push_back(entry->path());
    if (error) Fail("list", folder, error);
    std::ranges::sort(paths);
    return paths;
}

constexpr const char* TemporarySuffix = ".tmp";

// A write past the process's file-size limit then fails with EFBIG, as one on a full disk fails with ENOSPC, instead of
// ending the process with SIGXFSZ halfway through a save.
void IgnoreFileSizeSignal() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

// Tells the watch, if any, of a step taken, and gives its answer back.
std::error_code Took(DiskStep step, const Path& path, std::error_code answer) {
    if (stepWatch) stepWatch(step, path, answer);
    return answer;
}

std::error_code WriteThrough(const Path& path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    const OpenFile file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0;
    if (const std::error_code error = Took(DiskStep::Write, path, written ? std::error_code() : LastError()))
        return error;
    return Took(DiskStep::SyncFile, path, fsync(fileno(file.get())) == 0 ? std::error_code() : LastError());
}

// A rename is on the disk only once the folder that holds the new name is: until then a power cut may bring back the
// old file, or none. Some systems cannot sync a folder, and a folder may be written without being opened; the file is
// whole in its place all the same, so that costs nothing but the certainty.
void SyncFolderOf(const Path& file) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    std::error_code answer;
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        answer = LastError();
    } else {
        if (fsync(descriptor) != 0) answer = LastError();
        close(descriptor);
    }
    Took(DiskStep::SyncFolder, folder, answer);
}

// The one way a file is put in place under a new name.
std::error_code Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!Took(DiskStep::Rename, to, error)) SyncFolderOf(to);
    return error;
}

}  // namespace

const Path& GetDataFolder() {
    if (dataFolder.empty()) dataFolder = FindUserDataFolder();
    return dataFolder;
}

void SetDataFolder(const Path& folder) {
    CreateFolder(folder);
    dataFolder = fs::absolute(folder);
}

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::uintmax_t GetSize(const Path& file) {
    return Checked("measure", file, [&](std::error_code& error) { return fs::file_size(file, error); });
}

fs::file_time_type GetLastWriteTime(const Path& file) {
    return Checked("date", file, [&](std::error_code& error) { return fs::last_write_time(file, error); });
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    const std::string suffix = "." + std::string(extension);
    return ListEntries(folder, [&](const Path& path) {
        return Exists(path) && (extension.empty() || SDL_strcasecmp(path.extension().c_str(), suffix.c_str()) == 0);
    });
}

std::vector<Path> ListFolders(const Path& folder) { return ListEntries(folder, FolderExists); }

std::string Read(const Path& file) {
    std::string bytes(GetSize(file), '\0');
    const OpenFile stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) Fail("read", file, LastError());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
    if (std::ferror(stream.get())) Fail("read", file, LastError());
    return bytes;
}

void Write(const Path& file, std::string_view bytes) {
    const Path temporary = Path(file) += TemporarySuffix;
    std::error_code error = WriteThrough(temporary, bytes);
    if (!error) error = Rename(temporary, file);
    if (!error) return;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail("write", file, error);
}

int DeleteUnfinishedWrites(const Path& folder) {
    int deleted = 0;
    for (const Path& file : List(folder)) {
        if (file.extension() != TemporarySuffix) continue;
        Delete(file);
        ++deleted;
    }
    return deleted;
}

void CreateFolder(const Path& folder) {
    Checked("create", folder, [&](std::error_code& error) { return fs::create_directories(folder, error); });
}

void Copy(const Path& from, const Path& to) { Write(to, Read(from)); }

void Move(const Path& from, const Path& to) {
    if (Exists(to)) Fail("move a file to", to, std::make_error_code(std::errc::file_exists));
    const std::error_code error = Rename(from, to);
    if (error == std::errc::cross_device_link) {
        Copy(from, to);
        Delete(from);
    } else if (error) {
        Fail("move", from, error);
    }
}

void Replace(const Path& from, const Path& to) {
    if (const std::error_code error = Rename(from, to))
        throw IOError("Cannot move \"" + from.string() + "\" to \"" + to.string() + "\": " + error.message(), error);
}

void Delete(const Path& file) {
    Checked("delete", file, [&](std::error_code& error) { return fs::remove(file, error); });
}

DiskStepWatch WatchDiskSteps(DiskStepWatch watch) { return std::exchange(stepWatch, std::move(watch)); }

}  // namespace Files
