// Feeds the save readers hostile files. Each must be read and written again, or refused.
//   cmake --preset sanitize && cmake --build --preset sanitize --target veltrane-fuzz
//   build/sanitize/veltrane-fuzz -max_total_time=600 -max_len=16000 -len_control=0

#include "SavedGames/SampleSave.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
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
    if (seed % 500 >= std::size(Bands)) return LLVMFuzzerMutate(data, size, maxSize);
    return SampleSave::Encode(Bands[seed % 500]).copy(reinterpret_cast<char*>(data), maxSize);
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
    return 0;
}
