/*
 * Creates a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "veltrane-XXXXXX";
    // Fills in the X's in place, so `name` is the real path only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
