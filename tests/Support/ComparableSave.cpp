/*
 * Blanks or rounds the varying fields in its own copy of the record, then serialises it for
 * comparison.
 */
#include "Support/ComparableSave.h"

#include <cmath>

#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

std::string ComparableSave(SavedGame game) {
    game.Header.SecondsElapsed = 0;
    game.Header.SaveNumber = 0;
    game.ScenarioData.NextProcessOtherEventsTime = 0;
    // Keeps thousandths, so 89.99996 and 90.00004 both become 90.
    const auto round = [](float angle) { return std::round(angle * 1000) / 1000; };
    for (ModelUnit& unit : game.Units)
        unit.Rotation = {round(unit.Rotation.X), round(unit.Rotation.Y), round(unit.Rotation.Z)};
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    // The header takes the time of writing, not the record's.
    constexpr size_t TimeStampAt = 26, TimeStampLength = 19;
    // Nineteen dashes replace nineteen bytes, so everything after them keeps its offset.
    return std::string(writer.GetBytes()).replace(TimeStampAt, TimeStampLength, TimeStampLength, '-');
}
