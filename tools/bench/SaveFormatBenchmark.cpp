/*
 * Measures how fast the binary save format is written and read, on a large model built in memory.
 * The bytes left by the timed writes are the input of the timed reads, so writing must come first.
 */
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "bench/Benchmark.h"

namespace {

// 10,000 equipped ships, and 1,000 factions that each know a hundred of them and have dealt with twenty others.
SavedGame MakeLargeModel() {
    SavedGame game;
    game.EngineData.emplace();
    game.Sectors.resize(1);
    // All factions are made before units and relations take their addresses, which growing the
    // container could make stale.
    for (int id = 0; id < 1000; ++id) game.Factions.emplace_back().Id = id;
    for (int id = 0; id < 10'000; ++id) {
        ModelUnit& unit = game.Units.emplace_back();
        unit.Id = id;
        unit.Sector = &game.Sectors.front();
        unit.Faction = &game.Factions[id % 1000];
        unit.ComponentUnitData = std::make_unique<ModelComponentUnitData>();
        unit.ComponentUnitData->CargoData.emplace().Items.resize(3);
    }
    for (ModelFaction& faction : game.Factions) {
        // The steps of 31 reach 3,100, short of 10,000, so the hundred units are distinct. Faction
        // 999 at i = 100 wraps round: (6,993 + 3,100) % 10,000 = 93.
        for (int i = 1; i <= 100; ++i) faction.Intel.Units.push_back(&game.Units[(faction.Id * 7 + i * 31) % 10'000]);
        for (int i = 1; i <= 20; ++i) {
            ModelFaction* other = &game.Factions[(faction.Id + i) % 1000];
            faction.Relations.Items.push_back({other});
            faction.Opinions.Items.push_back({other});
            faction.Transactions.push_back({.OtherFaction = other});
        }
    }
    return game;
}

void MeasureSaveFormat(BenchmarkRun& run) {
    constexpr int Repeats = 20;
    Logging::SetOutput([](const std::string&) {});
    const SavedGame game = MakeLargeModel();
    BinaryWriter writer;
    // Starting from an empty writer at each repeat leaves the bytes of one save, which the reader
    // takes and the size below counts.
    const double writing = SecondsOf([&] { SaveGameWriter::Write(writer = {}, game); }, Repeats);
    const double reading = SecondsOf(
        [&] {
            BinaryReader reader(writer.GetBytes());
            SaveGameReader().Read(reader);
        },
        Repeats);

    const double megabytes = static_cast<double>(writer.GetBytes().size()) / 1e6;
    run.Report("megabytes", megabytes);
    run.Report("write_mb_s", megabytes / writing);
    run.Report("read_mb_s", megabytes / reading);
}

const Benchmark saveFormatBenchmark("save-format", MeasureSaveFormat);

}  // namespace
