#include "SavedGames/V2/BinarySerialization/SaveFile.h"

#include <array>

#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

namespace SaveFile {

namespace {

constexpr size_t CrcSize = sizeof(uint32_t);

constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}();

std::string Encoded(std::string_view text) {
    BinaryWriter writer;
    writer.WriteString(text);
    return writer.GetBytes();
}

bool IsAt(BinaryReader& reader, std::string_view marker) {
    try {
        return reader.ReadString() == marker;
    } catch (const BinaryFormatError&) {
        return false;
    }
}

uint32_t StoredCrc(std::string_view bytes) {
    uint32_t value = 0;
    bytes.substr(bytes.size() - CrcSize).copy(reinterpret_cast<char*>(&value), CrcSize);
    return value;  // little-endian, as every number of the format
}

// Older formats end as their readers find them; only the current one is written by this game.
bool MayCarryCheck(const Version& version) { return version >= FormatVersions::ScenarioTexts; }

bool EndsAtEndMarker(std::string_view bytes) {
    static const std::string endMarker = Encoded(EndMarker);
    return bytes.ends_with(endMarker);
}

// Whether the file ends with a whole check: its marker, a saved name, and a CRC. Only bytes are looked at: every
// place where the check's marker stands is tried, so that a name which holds the marker's text cannot hide it.
bool EndsWithCheck(std::string_view bytes) {
    static const std::string checkMarker = Encoded(CheckMarker);
    for (size_t at = bytes.rfind(checkMarker); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : bytes.rfind(checkMarker, at - 1)) {
        BinaryReader name(bytes.substr(at + checkMarker.size()));
        try {
            name.ReadString();
            if (name.GetRemaining() == CrcSize) return true;
        } catch (const BinaryFormatError&) {
            // not a name that ends where the CRC begins
        }
    }
    return false;
}

bool CheckHolds(std::string_view bytes) {
    return bytes.size() >= CrcSize && Crc32(bytes.substr(0, bytes.size() - CrcSize)) == StoredCrc(bytes);
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = CrcTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendCheck(BinaryWriter& writer, std::string_view savedName) {
    writer.WriteString(CheckMarker);
    writer.WriteString(savedName);
    writer.WriteNumber<uint32_t>(Crc32(writer.GetBytes()));
}

// Whatever version the file names: the check covers the version too, so a flipped bit there leaves the file with a
// check that fails, where it would be taken for a file of an older format or of a newer game.
bool FailsItsCheck(std::string_view bytes) {
    return !EndsAtEndMarker(bytes) && EndsWithCheck(bytes) && !CheckHolds(bytes);
}

bool BeginsAsSave(std::string_view bytes) {
    BinaryReader reader(bytes);
    try {
        const Version version = ReadVersion(reader);
        return version >= FormatVersions::Oldest && version <= FormatVersions::Current;
    } catch (const BinaryFormatError&) {
        return false;
    }
}

std::optional<std::string> FindDamageAsListed(std::string_view bytes) {
    if (FailsItsCheck(bytes)) return std::string(FailedCheckReason);
    BinaryReader start(bytes);
    try {
        if (!MayCarryCheck(ReadVersion(start))) return std::nullopt;
    } catch (const BinaryFormatError&) {
        return std::nullopt;  // its header cannot be read, which the listing says itself
    }
    if (EndsAtEndMarker(bytes) || EndsWithCheck(bytes)) return std::nullopt;
    // Cut short, or grown at its end: such a file is most often damaged.
    try {
        Read(bytes);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

SaveFileContents Read(std::string_view bytes) {
    BinaryReader start(bytes);
    const Version version = ReadVersion(start);
    SaveFileContents contents;
    BinaryReader reader(bytes);
    if (!MayCarryCheck(version)) {
        if (FailsItsCheck(bytes)) throw BinaryFormatError(std::string(FailedCheckReason));
        contents.Game = SaveGameReader(version).Read(reader);
        return contents;
    }

    if (EndsAtEndMarker(bytes)) {
        contents.Game = SaveGameReader(version).Read(reader);
        if (!IsAt(reader, EndMarker)) throw BinaryFormatError("The save file is incomplete: its end marker is missing");
        if (reader.GetRemaining() != 0) throw BinaryFormatError("The save file has unknown data after its end");
        return contents;
    }
    if (!EndsWithCheck(bytes)) {
        // Every count and every length comes before what it counts, so a file cut anywhere in its sections fails to
        // read. One whose last section ends the file has lost its end marker and nothing else: it reads as it would
        // with it, unverified, as every file without a check. Whatever else ends so was once taken for a file with a
        // check, and it is refused as one still.
        try {
            contents.Game = SaveGameReader(version).Read(reader);
        } catch (const BinaryFormatError&) {
            throw BinaryFormatError(std::string(FailedCheckReason));
        }
        if (reader.GetRemaining() != 0) throw BinaryFormatError(std::string(FailedCheckReason));
        return contents;
    }

    // A file that ends with a check is read only when the check holds: a section that reads on into its end marker
    // and its check cannot pass for a file without them.
    if (!CheckHolds(bytes)) throw BinaryFormatError(std::string(FailedCheckReason));
    contents.Game = SaveGameReader(version).Read(reader);
    if (!IsAt(reader, EndMarker)) throw BinaryFormatError("The save file is incomplete: its end marker is missing");
    if (!IsAt(reader, CheckMarker)) throw BinaryFormatError("The save file has unknown data after its end");
    contents.SavedName = reader.ReadString();
    if (reader.GetRemaining() != CrcSize) throw BinaryFormatError("The save file has unknown data after its end");
    contents.IsChecked = true;
    return contents;
}

}  // namespace SaveFile
