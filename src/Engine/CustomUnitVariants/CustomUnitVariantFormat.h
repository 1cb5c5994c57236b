#pragma once

#include <string>
#include <string_view>

#include "Engine/CustomUnitVariants/CustomUnitVariant.h"

class BinaryReader;
class BinaryWriter;

// The bytes of a ship variant file, which has no header: name, description, unit class id, a counted list of
// (bay id, component class id) and a counted list of (cargo class id, quantity). An id of -1 means none.
//
// The game ends each file it writes with a check after the record, where no reader of the layout looks: the string
// "[DesignCheck]" and the CRC-32 (uint32) of every byte of the file before the CRC. A file that does not end so
// carries no check (every file written before checks were added) and is read as the layout alone allows.

namespace CustomUnitVariantWriter {

void Write(const CustomUnitVariant& variant, BinaryWriter& writer);
std::string WriteFile(const CustomUnitVariant& variant);  // the record and its check

}  // namespace CustomUnitVariantWriter

namespace CustomUnitVariantReader {

// Drops entries that are unknown, repeated or negative. Throws when the file ends early or its cargo has no price
// that credits can hold.
CustomUnitVariant Read(BinaryReader& reader);
// A whole file: also throws BinaryFormatError when it ends with a check that fails, and for a saved game.
CustomUnitVariant ReadFile(std::string_view bytes);
inline constexpr std::string_view FailedCheckReason = "The design file is damaged: it does not match its check value";
inline constexpr std::string_view SavedGameReason = "The file is a saved game, not a ship design";

}  // namespace CustomUnitVariantReader
