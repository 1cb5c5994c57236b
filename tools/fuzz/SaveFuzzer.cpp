// Feeds the save readers hostile files. Each must be read and written again, or refused; and the whole-file check
// must refuse or take each without harm.
//   cmake --preset sanitize && cmake --build --preset sanitize --target veltrane-fuzz
//   build/sanitize/veltrane-fuzz -max_total_time=600 -max_len=16000 -len_control=0

#include "SavedGames/SampleSave.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Logging::SetOutput([](const std::string&) {});
    return 0;
}

// Chance would never find a way past the header, so now and then a sound file of some band is offered.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using namespace FormatVersions;
    constexpr Version Bands[] = {
        Oldest, OrderBudgets,     Scripting, AsteroidRespawning, CloakPreference, Teleporting, RememberedFleetSettings,
        Towing, CustomClassNames, Current};
    const size_t pick = seed % 500;
    if (pick < std::size(Bands)) return SampleSave::Encode(Bands[pick]).copy(reinterpret_cast<char*>(data), maxSize);
    if (pick == std::size(Bands)) {
        // A whole file as the game writes it, check value and all.
        BinaryWriter writer;
        writer.WriteBytes(SampleSave::Encode(Current));
        writer.WriteString(SaveFile::EndMarker);
        SaveFile::AppendCheck(writer, "AutoSave0.dat");
        return writer.GetBytes().copy(reinterpret_cast<char*>(data), maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SavedGame game;
    try {
        BinaryReader start(bytes), reader(bytes);
        game = SaveGameReader(ReadVersion(start)).Read(reader);
        if (!game.EngineData) game.EngineData.emplace();
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
    } catch (const BinaryFormatError&) {
        // A refusal is a good answer.
    }
    try {
        SaveFile::Read(bytes);
    } catch (const BinaryFormatError&) {
    }
    return 0;
}
