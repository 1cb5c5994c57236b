#pragma once

#include <filesystem>
#include <functional>

#include "Common/BinaryStream.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/Model/SavedGame.h"

// A save file is a header and up to 64 sections in a fixed order, each led by a marker string that nothing checks. A
// section can refer only to records of the sections before it.

// Reads the files of one format version, or of any other in the same band.
class SaveGameReader {
public:
    explicit SaveGameReader(Version version = FormatVersions::Current);  // throws for one older than the oldest

    // From the file's first byte. Throws BinaryFormatError for anything that is not a sound file.
    SavedGame Read(BinaryReader& reader) const;
    static SavedGame ReadFromPath(const std::filesystem::path& path);  // a file of the current format

private:
    Version version;
};

namespace SaveGameWriter {

// Writes the current format. The logger, if any, is told of each section.
void Write(BinaryWriter& writer, const SavedGame& game, const std::function<void(const std::string&)>& logger = {});

}  // namespace SaveGameWriter
