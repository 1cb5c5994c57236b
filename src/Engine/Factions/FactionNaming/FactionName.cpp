/*
 * Reads the comma-separated tables of faction names and suffixes into entries and tells whether an
 * entry suits a faction. ForEachNameRow splits the text and checks each row before handing it on,
 * and ReadSharedCells relies on that check when it fills the fields both tables have in common.
 * The row readers add what is special to their table.
 */
#include "Engine/Factions/FactionNaming/FactionName.h"

#include <array>
#include <span>

#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"

namespace {

using NameCells = std::span<const std::string>;

// The order must match the type columns at the end of both tables, as flags are matched by
// position alone.
constexpr std::array NameFlagColumns{FactionType::Trader,       FactionType::Scavenger,          FactionType::Miner,
                                     FactionType::BountyHunter, FactionType::StationBuilder,     FactionType::Empire,
                                     FactionType::Bandit,       FactionType::PassengerTransport, FactionType::Explorer,
                                     FactionType::Generic};
// Id, value, enabled, lowest and highest virtue come before the flags, 15 cells in all.
constexpr size_t CellsPerName = 5 + NameFlagColumns.size();
// A suffix also has a short name in cell 2 and a rarity in cell 6, which makes 17.
constexpr size_t CellsPerSuffix = 7 + NameFlagColumns.size();

// Both tables begin with id and value, have enabled and the virtue range somewhere, and end in the type flags.
void ReadSharedCells(FactionName& entry, NameCells cells, size_t enabledCell) {
    // The id can be taken without a check because ForEachNameRow passes on only rows whose first
    // cell is a number.
    entry.Id = Strings::ParseInt(cells[0]).value();
    entry.Value = Strings::Trim(cells[1]);
    // Anything but "false" counts as enabled, an empty cell included.
    entry.Enabled = !Strings::EqualsIgnoreCase(Strings::Trim(cells[enabledCell]), "false");
    entry.MinVirtue = Strings::ParseFloat(cells[enabledCell + 1]).value_or(0);
    entry.MaxVirtue = Strings::ParseFloat(cells[enabledCell + 2]).value_or(0);

    const NameCells flags = cells.last(NameFlagColumns.size());
    for (size_t column = 0; column < flags.size(); ++column)
        if (Strings::ParseInt(flags[column]) == 1) entry.FactionTypeFlags |= NameFlagColumns[column];
}

template <class ReadRow>
void ForEachNameRow(std::string_view text, size_t cellCount, std::string_view errorPattern, ReadRow readRow) {
    const std::vector<std::string> lines = Strings::Lines(text);
    // Starts at 1 to skip the header.
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Strings::Split(lines[line], ',');
        // Surplus cells are cut off, so that the flags really are the last cells of the row that
        // the reader gets.
        if (cells.size() >= cellCount && Strings::ParseInt(cells[0]))
            readRow(NameCells(cells).first(cellCount));
        else
            Log::Error(errorPattern, line);
    }
}

}  // namespace

bool FactionName::Matches(FactionType type, float virtue) const {
    // Both ends of the virtue range are included, and the entry must carry all the flags in the
    // type asked for.
    return Enabled && MinVirtue <= virtue && virtue <= MaxVirtue && HasAll(FactionTypeFlags, type);
}

std::vector<FactionName> ParseFactionNames(std::string_view text) {
    std::vector<FactionName> names;
    ForEachNameRow(text, CellsPerName, "Could not read faction name at line {0}", [&](NameCells cells) {
        // A row with an id but a blank name is passed over without an error.
        if (!Strings::IsBlank(cells[1])) ReadSharedCells(names.emplace_back(), cells, 2);
    });
    return names;
}

std::vector<FactionSuffix> ParseFactionSuffixes(std::string_view text) {
    std::vector<FactionSuffix> suffixes;
    ForEachNameRow(text, CellsPerSuffix, "Could not read faction suffix at line {0}", [&](NameCells cells) {
        FactionSuffix& suffix = suffixes.emplace_back();
        ReadSharedCells(suffix, cells, 3);
        suffix.ShortName = cells[2];
        suffix.Rarity = Strings::ParseFloat(cells[6]).value_or(0);
    });
    return suffixes;
}
