/*
 * Turns designs into bytes and back. The record carries no field tags, so Write and Read must
 * handle the same fields in the same order, and a change to one needs the matching change in the
 * other. WriteFile adds the marker and CRC behind the record, and ReadFile has them verified and
 * cut off before Read parses the rest. Reading resolves ids through the engine instance, which
 * must therefore exist by then.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariantFormat.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"

namespace {

constexpr int NoVariantId = -1;
constexpr std::string_view CheckMarker = "[DesignCheck]";
constexpr size_t CrcSize = sizeof(uint32_t);

// Encoded by the same WriteString that WriteFile uses, so the comparison covers the string's
// framing as well as its text.
std::string EncodedCheckMarker() {
    BinaryWriter writer;
    writer.WriteString(CheckMarker);
    return writer.GetBytes();
}

// The bytes of the record, without a check that holds; throws for one that fails.
std::string_view WithoutCheck(std::string_view bytes) {
    static const std::string marker = EncodedCheckMarker();
    // The length test must come first: the sizes are unsigned, and the subtractions below would
    // wrap around for a short file.
    if (bytes.size() < marker.size() + CrcSize ||
        bytes.substr(bytes.size() - CrcSize - marker.size(), marker.size()) != marker)
        return bytes;
    uint32_t stored = 0;
    bytes.substr(bytes.size() - CrcSize).copy(reinterpret_cast<char*>(&stored), CrcSize);
    // The sum covers the record and the marker but not itself, just as WriteFile computes it.
    if (SaveFile::Crc32(bytes.substr(0, bytes.size() - CrcSize)) != stored)
        throw BinaryFormatError(std::string(CustomUnitVariantReader::FailedCheckReason));
    return bytes.substr(0, bytes.size() - CrcSize - marker.size());
}

void ReadVariantBayMods(BinaryReader& reader, CustomUnitVariant& variant) {
    std::set<int> baysSeen;
    for (int left = reader.ReadInt32(); left > 0; --left) {
        const int bayId = reader.ReadInt32();
        const int classId = reader.ReadInt32();
        const Ref<ComponentClass> componentClass = EngineKVO::Instance()->GetComponentClassById(classId);
        // A negative id is a deliberate "none" and is kept, which leaves the bay empty. An id that
        // the engine does not know is dropped, so the bay falls back to its stock equipment.
        const bool isUnknown = classId >= 0 && !componentClass;
        // The unknown test runs before the insert, so a dropped entry does not claim its bay and a
        // later entry for that bay still counts.
        if (!isUnknown && baysSeen.insert(bayId).second) variant.BayMods.push_back({bayId, componentClass});
    }
}

void ReadVariantCargo(BinaryReader& reader, CustomUnitVariant& variant) {
    int64_t value = 0;
    for (int left = reader.ReadInt32(); left > 0; --left) {
        const Ref<CargoClass> cargoClass = EngineKVO::Instance()->GetCargoClassById(reader.ReadInt32());
        // Read before any entry is skipped, or the next entry would start in the middle of this
        // one.
        const int quantity = reader.ReadInt32();
        if (!cargoClass || quantity < 0) continue;
        if (std::ranges::find(variant.CargoItems, cargoClass, &CargoBayItem::cargoClass) != variant.CargoItems.end())
            continue;

        // Summed in 64 bits and tested after each item: a price of 50,000 times a quantity of
        // 50,000 is 2.5 billion, which an int cannot hold, and throws.
        value += int64_t{cargoClass->BasePrice} * quantity;
        if (value > MaxInt) throw std::range_error("The value of the variant's cargo is too large");
        variant.CargoItems.push_back({cargoClass, quantity});
    }
}

}  // namespace

void CustomUnitVariantWriter::Write(const CustomUnitVariant& variant, BinaryWriter& writer) {
    writer.WriteString(variant.Name);
    writer.WriteString(variant.Description);
    writer.WriteInt32(variant.unitClass ? variant.unitClass->UniqueID : NoVariantId);

    writer.WriteInt32(static_cast<int>(variant.BayMods.size()));
    for (const CustomUnitVariantBayMod& mod : variant.BayMods) {
        writer.WriteInt32(mod.BayId);
        writer.WriteInt32(mod.componentClass ? mod.componentClass->UniqueId : NoVariantId);
    }

    writer.WriteInt32(static_cast<int>(variant.CargoItems.size()));
    for (const CargoBayItem& item : variant.CargoItems) {
        writer.WriteInt32(item.cargoClass ? item.cargoClass->UniqueId : NoVariantId);
        writer.WriteInt32(item.Quantity);
    }
}

std::string CustomUnitVariantWriter::WriteFile(const CustomUnitVariant& variant) {
    BinaryWriter writer;
    Write(variant, writer);
    writer.WriteString(CheckMarker);
    writer.WriteNumber<uint32_t>(SaveFile::Crc32(writer.GetBytes()));
    return writer.GetBytes();
}

CustomUnitVariant CustomUnitVariantReader::ReadFile(std::string_view bytes) {
    const std::string_view record = WithoutCheck(bytes);
    // A file without a check is read as the layout allows, and a saved game put in the folder reads as a design of
    // class 0 whose name is two zero bytes, fitted from its header: it is no design at all.
    if (record.size() == bytes.size() && SaveFile::BeginsAsSave(bytes))
        throw BinaryFormatError(std::string(SavedGameReason));
    BinaryReader reader(record);
    return Read(reader);
}

CustomUnitVariant CustomUnitVariantReader::Read(BinaryReader& reader) {
    CustomUnitVariant variant;
    variant.Name = reader.ReadString();
    variant.Description = reader.ReadString();
    variant.unitClass = EngineKVO::Instance()->GetUnitClassById(reader.ReadInt32());
    ReadVariantBayMods(reader, variant);
    ReadVariantCargo(reader, variant);
    return variant;
}
