#pragma once

#include "Common/BinaryStream.h"
#include "SavedGames/V2/Model/ModelHeader.h"

// The start of a save file by itself. The readers throw BinaryFormatError.

// The first twelve bytes of every file: its format version.
Version ReadVersion(BinaryReader& reader);

namespace HeaderWriter {
void Write(BinaryWriter& writer, const ModelHeader& header);
}

// For versions from 2.0.43.
namespace HeaderReader {
ModelHeader Read(BinaryReader& reader);
}

// For versions 1.7.21 to 2.0.42, which lack the scenario's texts.
namespace HeaderReader2019 {
ModelHeader Read(BinaryReader& reader);
}
