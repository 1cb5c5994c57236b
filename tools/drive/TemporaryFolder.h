#pragma once

#include <filesystem>

// A new, empty folder that is removed with its contents at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
};
