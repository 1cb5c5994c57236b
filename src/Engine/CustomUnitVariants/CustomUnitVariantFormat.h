#pragma once

#include "Engine/CustomUnitVariants/CustomUnitVariant.h"

class BinaryReader;
class BinaryWriter;

// The bytes of a ship variant file, which has no header: name, description, unit class id, a counted list of
// (bay id, component class id) and a counted list of (cargo class id, quantity). An id of -1 means none.

namespace CustomUnitVariantWriter {

void Write(const CustomUnitVariant& variant, BinaryWriter& writer);

}  // namespace CustomUnitVariantWriter

namespace CustomUnitVariantReader {

// Drops entries that are unknown, repeated or negative. Throws when the file ends early or its cargo has no price
// that credits can hold.
CustomUnitVariant Read(BinaryReader& reader);

}  // namespace CustomUnitVariantReader
