#pragma once

#include <cstdint>
#include <span>

// The two things that FreeType leaves to a shaping engine and that the interface needs, read from a font's raw tables.
// Glyphs are given by index.
namespace OpenType {

// The glyph that the GSUB table puts in place of the whole sequence, or 0.
unsigned FindLigature(std::span<const std::uint8_t> substitutionTable, std::span<const unsigned> glyphs);

// What the GPOS table adds to the first glyph's advance, in font units.
int FindKerning(std::span<const std::uint8_t> positioningTable, unsigned first, unsigned second);

}  // namespace OpenType
