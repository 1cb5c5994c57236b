#include "Platform/Storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <SDL.h>
#include <unistd.h>

namespace Files {
namespace {

namespace fs = std::filesystem;
using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Path dataFolder;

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

std::error_code WriteThrough(const Path& path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    const OpenFile file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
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
    if (!error) fs::rename(temporary, file, error);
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
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        Copy(from, to);
        Delete(from);
    } else if (error) {
        Fail("move", from, error);
    }
}

void Delete(const Path& file) {
    Checked("delete", file, [&](std::error_code& error) { return fs::remove(file, error); });
}

}  // namespace Files
