#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/BinaryStream.h"
#include "SavedGames/V2/Model/SavedGame.h"

// What a whole save file holds.
struct SaveFileContents {
    SavedGame Game;
    bool IsChecked = false;  // it carried a check, and the check held
    std::string SavedName;   // the name it was saved under, when checked
};

// A whole save file, as the game writes and checks it.
//
// The game ends each file it writes with a check of everything before it, after the end marker, where no reader of
// the format looks:
//   the string "[FileCheck]", the file's name as it was saved (a string), and the CRC-32 (uint32) of every byte of
//   the file before the CRC itself.
// A file that ends at its end marker carries no check (every file written before checks were added, and every file
// of an older format) and is read as the format alone allows; so is one that has lost its end marker and ends where
// its last section does, since no section reads the marker.
namespace SaveFile {

inline constexpr std::string_view EndMarker = "[HappyModding_Veltrane2022]";
inline constexpr std::string_view CheckMarker = "[FileCheck]";

uint32_t Crc32(std::string_view bytes);

// Adds the check to a file written up to its end marker. `savedName` is its file name, without the folder.
void AppendCheck(BinaryWriter& writer, std::string_view savedName);

// Whether a file ends with a check that fails: it then is damaged, whatever else it holds. Reads every byte and
// parses none, so that a listing can afford it.
bool FailsItsCheck(std::string_view bytes);
inline constexpr std::string_view FailedCheckReason = "The save file is damaged: it does not match its check value";

// Whether the file begins as a saved game does, with the version of a format that this game reads: a save, whole or
// cut short, and no file of another kind that the game writes (a ship design begins with its name).
bool BeginsAsSave(std::string_view bytes);

// Why a file cannot load, as far as a listing can tell it: a check that fails, or a file of the current format that
// ends neither at its end marker nor with a check, which is read whole to find out (one that has lost its end marker
// and nothing else reads, and is none). None for a file whose check holds and for one that carries none, whose damage
// only a whole read finds.
std::optional<std::string> FindDamageAsListed(std::string_view bytes);

// From the first byte of a file of a format that loads. Throws BinaryFormatError, with the reason, for a file that
// is not whole: one whose check fails, one of the current format that ends anywhere but at its end marker, its check
// or the end of its last section, and one that the format's reader refuses.
SaveFileContents Read(std::string_view bytes);

}  // namespace SaveFile
