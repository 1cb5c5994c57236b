/*
 * Looks up ligatures and pair kerning in the raw GSUB and GPOS tables. ListSubtables gathers the
 * subtables of the wanted type from all lookups, whatever their script or feature. The searches
 * then turn the first glyph into a coverage index and follow offsets from there to the answer.
 * Reads beyond the data give zero, so an empty or truncated table has counts of 0 and simply
 * yields no match.
 */
#include "Platform/Widgets/Drawing/OpenType.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace OpenType {
namespace {

struct LookupKind {
    unsigned Type;
    unsigned ExtensionType;  // wraps a subtable that lies too far away for a 16-bit offset
};
constexpr LookupKind Ligatures{4, 7};
constexpr LookupKind PairAdjustments{2, 9};
constexpr unsigned AdvanceOnly = 4;  // a value format

// Big-endian 16-bit words, some of which are offsets to further records. Past its end it reads as zeros.
struct Record {
    // Offsets count from the start of the record that holds them, so each record begins at its own
    // first byte and runs to the end of the table.
    std::span<const std::uint8_t> Bytes;

    unsigned Word(std::size_t index) const {
        return 2 * index + 1 < Bytes.size() ? Bytes[2 * index] << 8 | Bytes[2 * index + 1] : 0;
    }
    Record At(std::size_t offset) const { return {Bytes.subspan(std::min(offset, Bytes.size()))}; }
    Record Follow(std::size_t index) const { return At(Word(index)); }
};

std::vector<Record> ListSubtables(Record table, LookupKind kind) {
    std::vector<Record> subtables;
    // Word 4 of both table headers is the offset of the lookup list.
    const Record lookups = table.Follow(4);
    for (unsigned i = 0; i < lookups.Word(0); ++i) {
        const Record lookup = lookups.Follow(1 + i);
        for (unsigned j = 0; j < lookup.Word(2); ++j) {
            const Record subtable = lookup.Follow(3 + j);
            if (lookup.Word(0) == kind.Type) subtables.push_back(subtable);
            if (lookup.Word(0) == kind.ExtensionType && subtable.Word(1) == kind.Type)
                subtables.push_back(subtable.At(subtable.Word(2) << 16 | subtable.Word(3)));
        }
    }
    return subtables;
}

// The (first glyph, last glyph, value) entry that holds the glyph.
std::optional<Record> FindRange(Record ranges, unsigned glyph) {
    // Coverage tables and class definitions of format 2 share this layout: a format, a count, then
    // entries of six bytes from byte 4 on.
    for (unsigned i = 0; i < ranges.Word(1); ++i)
        if (const Record range = ranges.At(4 + 6 * i); glyph >= range.Word(0) && glyph <= range.Word(1)) return range;
    return std::nullopt;
}

std::optional<unsigned> FindInCoverage(Record coverage, unsigned glyph) {
    if (coverage.Word(0) == 2) {
        const std::optional<Record> range = FindRange(coverage, glyph);
        // A range of glyphs 10 to 20 whose value is 5 gives glyph 12 the index 7. In the other
        // format the index is the glyph's place in the list.
        return range ? std::optional(range->Word(2) + glyph - range->Word(0)) : std::nullopt;
    }
    for (unsigned i = 0; i < coverage.Word(1); ++i)
        if (coverage.Word(2 + i) == glyph) return i;
    return std::nullopt;
}

unsigned FindClass(Record classes, unsigned glyph) {
    if (classes.Word(0) == 2) return FindRange(classes, glyph).value_or(Record()).Word(2);
    // A glyph below the first one wraps round to a huge index, so the one comparison below rejects
    // both ends. Glyphs that are not listed belong to class 0.
    const unsigned index = glyph - classes.Word(1);
    return index < classes.Word(2) ? classes.Word(3 + index) : 0;
}

bool Joins(Record ligature, std::span<const unsigned> glyphs) {
    // The ligature does not list its first glyph, which the coverage has already matched; word 2
    // is the second one. The count includes the first, and comparing it rules out matches on part
    // of the sequence.
    for (std::size_t i = 1; i < glyphs.size(); ++i)
        if (ligature.Word(1 + i) != glyphs[i]) return false;
    return ligature.Word(1) == glyphs.size();
}

std::optional<unsigned> FindAdjustment(Record subtable, unsigned first, unsigned second) {
    const std::optional<unsigned> index = FindInCoverage(subtable.Follow(1), first);
    // Other value formats would change the size of the entries that are read below, so such
    // subtables are passed over.
    if (!index || subtable.Word(2) != AdvanceOnly || subtable.Word(3) != 0) return std::nullopt;
    // Format 2 is a matrix of classes from word 8 on: classes 2 and 3 with five columns lead to
    // word 8 + 10 + 3 = 21. A covered first glyph gets an answer here even if it is 0, which ends
    // the search; a pair missing from format 1 lets later subtables try.
    if (subtable.Word(0) == 2)
        return subtable.Word(8 + FindClass(subtable.Follow(4), first) * subtable.Word(7) +
                             FindClass(subtable.Follow(5), second));
    const Record pairs = subtable.Follow(5 + *index);
    for (unsigned i = 0; i < pairs.Word(0); ++i)
        if (pairs.Word(1 + 2 * i) == second) return pairs.Word(2 + 2 * i);
    return std::nullopt;
}

}  // namespace

unsigned FindLigature(std::span<const std::uint8_t> substitutionTable, std::span<const unsigned> glyphs) {
    if (glyphs.empty()) return 0;
    for (const Record subtable : ListSubtables({substitutionTable}, Ligatures)) {
        const std::optional<unsigned> index = FindInCoverage(subtable.Follow(1), glyphs.front());
        // An uncovered first glyph gets an empty record, whose count of 0 skips the loop.
        const Record ligatures = index ? subtable.Follow(3 + *index) : Record();
        for (unsigned i = 0; i < ligatures.Word(0); ++i)
            if (const Record ligature = ligatures.Follow(1 + i); Joins(ligature, glyphs)) return ligature.Word(0);
    }
    return 0;
}

int FindKerning(std::span<const std::uint8_t> positioningTable, unsigned first, unsigned second) {
    for (const Record subtable : ListSubtables({positioningTable}, PairAdjustments))
        if (const std::optional<unsigned> value = FindAdjustment(subtable, first, second))
            return static_cast<std::int16_t>(*value);
    return 0;
}

}  // namespace OpenType
