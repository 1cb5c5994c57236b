/*
 * Turns a SavedGame into the bytes of a save and back, through one table of sections that serves
 * both directions. TransferFile moves the header and then walks FileSections from top to bottom,
 * so the order of the rows is the order of the file. SaveGameReader runs it over an archive that
 * reads, SaveGameWriter over one that writes. The writer adds the end marker after the last
 * section, while the reader stops in front of it and leaves it to SaveFile::Read.
 */
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

#include <fstream>

#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

namespace {

struct Section {
    std::string_view Marker;
    Sections::Body* Transfer;
    std::string_view Saved;  // status lines; empty for none
    std::string_view Loaded;
    // A row without this value is present in each format that can be read. It does not decide the
    // order: rows of Scripting stand both before and after those of OrderBudgets.
    Version AddedIn = FormatVersions::Oldest;
};

// The spelling of the markers is part of the format.
constexpr Section FileSections[] = {
    {"[Sectors]", Sections::Sectors, "Saved sectors", "Loaded sectors"},
    {"[Factions]", Sections::Factions, "Saved factions", "Loaded factions"},
    {"[Avatars]", Sections::Avatars, "Saved faction avatar profiles", "Loaded faction avatar profile Ids"},
    {"[PatrolPaths]", Sections::PatrolPaths, "Saved patrol paths", "Loaded patrol paths"},
    {"[FactionRelations]", Sections::FactionRelations, "Saved faction relations", "Loaded faction relations"},
    {"[FactionDamage]", Sections::FactionDamage, "Saved faction recent damage", "Loaded faction recent damage"},
    {"[FactionOpinions]", Sections::FactionOpinions, "Saved faction opinions", "Loaded faction opinions"},
    {"[Units]", Sections::Units, "Saved units", "Loaded units"},
    {"[UnitRadius]", Sections::UnitRadius, "Saved unit radii", "Loaded unit radii"},
    {"[UnitsNamed]", Sections::UnitsNamed, "Saved named units", "Loaded named units"},
    {"[UnitComponents]", Sections::UnitComponents, "Saved all unit components", "Loaded all unit components"},
    {"[UnitsConstructing]", Sections::UnitsConstructing, "Saved units under construction",
     "Loaded units under construction"},
    {"[UnitDamageCounter]", Sections::UnitDamageCounter, "Saved unit damage received", "Loaded unit damage counters"},
    {"[UnitComponnentMod]", Sections::ModdedComponents, "Saved modded components", "Loaded modded components"},
    {"[CapacitorCharge]", Sections::CapacitorCharge, "Saved unit capacitor charges", "Loaded unit capacitor charges"},
    {"[CloakState]", Sections::CloakState, "Saved unit cloak states", "Loaded unit cloak states"},
    {"[UnitsPoweredDown]", Sections::UnitsPoweredDown, "Saved powered down units", "Loaded powered down units"},
    {"[EngineThrottle]", Sections::EngineThrottle, "Saved engine throttle data", "Loaded engine throttle data"},
    {"[Cargo]", Sections::Cargo, "Saved cargo", "Loaded cargo"},
    {"[ShieldHealth]", Sections::ShieldHealth, "Saved damaged shields", "Loaded damaged shields"},
    {"[ComponentHealth]", Sections::ComponentHealth, "Saved damaged components", "Loaded damaged components"},
    {"[ActiveUnits]", Sections::ActiveUnits, "Saved active units", "Loaded active units"},
    {"[UnitHealth]", Sections::UnitHealth, "Saved destructable units", "Loaded destructable units"},
    {"[FactionIntel]", Sections::FactionIntel, "Saved faction intel", "Loaded faction intel"},
    {"[Passengers]", Sections::Passengers, "Saved passenger groups", "Loaded passenger groups"},
    {"[Wormholes]", Sections::Wormholes, "Saved wormholes", "Loaded wormholes"},
    {"[Hangars]", Sections::Hangars, "Saved hangers", "Loaded hangers"},
    {"[Fleets]", Sections::Fleets, "Saved fleets", "Loaded fleets"},
    {"[FleetsNamed]", Sections::FleetsNamed, "", ""},
    {"[People]", Sections::People, "Saved people", "Loaded people"},
    {"[FleetOrders]", Sections::FleetOrders, "Saved fleet orders", "Loaded fleet orders"},
    {"[NpcPilots]", Sections::NpcPilots, "Saved NPC pilots", "Loaded NPC pilots"},
    {"[FactionLeaders]", Sections::FactionLeaders, "Saved faction leaders", "Loaded faction leaders"},
    {"[Jobs]", Sections::Jobs, "Saved jobs", "Loaded jobs"},
    {"[Bounty]", Sections::FactionAIsAndBountyBoards, "Saved faction AIs / bounty boards",
     "Loaded faction AIs / bounty boards"},
    {"[FactionAIExcludes]", Sections::FactionAIExcludes, "Saved faction excluded unit data",
     "Loaded faction excluded unit data"},
    {"[Mercenaries]", Sections::Mercenaries, "Saved mercenary data", "Loaded mercenary data"},
    {"[FleetSpawners]", Sections::FleetSpawners, "Saved NPC fleet spawners", "Loaded NPC fleet spawners"},
    {"[Missions]", Sections::Missions, "Saved missions", "Loaded missions"},
    {"[Player]", Sections::Player, "Saved player data", "Loaded player data"},
    {"[HUD]", Sections::Hud, "Saved hud data", "Loaded hud data"},
    {"[FactionTransactions]", Sections::FactionTransactions, "Saved all faction transactions",
     "Loaded all faction transactions"},
    {"[Scenario]", Sections::Scenario, "Saved world", "Loaded world"},
    {"[Moons]", Sections::Moons, "Saved moons", "Loaded moons"},
    {"[SeedOptions]", Sections::SeedOptions, "Saved seed options", ""},
    {"[AutoTurrets]", Sections::AutoTurrets, "Saved auto-turret module data", "Loaded auto-turret module data"},
    {"[ComponentAutoFire]", Sections::ComponentAutoFire, "Saved auto-fire component data",
     "Loaded auto-fire component data"},
    {"[UnitCapture]", Sections::UnitCapture, "Saved unit capture cooldown times", "Loaded unit capture cooldown times"},
    {"[PlayerFleetSettings]", Sections::PlayerFleetSettings, "Saved player fleet settings",
     "Loaded player fleet settings"},
    {"[SectorAppearance]", Sections::SectorAppearance, "Saved custom sector appearance",
     "Loaded custom sector appearances"},
    {"[UnitMass]", Sections::UnitMass, "Saved unit mass", "Loaded unit mass"},
    {"[UnitCargoCapacity]", Sections::UnitCargoCapacity, "Saved unit cargo capacity", "Loaded unit cargo capacity"},
    {"[UnitScanRange]", Sections::UnitScanRange, "Saved unit scan range", "Loaded unit scan range",
     FormatVersions::Scripting},
    {"[UnitInvulnerable]", Sections::UnitInvulnerable, "Saved invulnerable units", "Loaded invulnerable units",
     FormatVersions::Scripting},
    {"[UnitNoDestruction]", Sections::UnitNoDestruction, "Saved units no destruction", "Loaded no destruction units",
     FormatVersions::Scripting},
    {"[FleetOrderAvailableCredits]", Sections::FleetOrderAvailableCredits, "Saved fleet order available credits",
     "Loaded fleet order available credits", FormatVersions::OrderBudgets},
    {"[PersonCustomTitles]", Sections::PersonCustomTitles, "Saved person custom titles", "Loaded person custom titles",
     FormatVersions::OrderBudgets},
    {"[TriggerGroups]", Sections::TriggerGroups, "Saved trigger groups", "Loaded trigger groups",
     FormatVersions::Scripting},
    {"[DitchedUnits]", Sections::DitchedUnits, "Saved ditched units", "Loaded ditched units",
     FormatVersions::Scripting},
    {"[EngineData]", Sections::EngineData, "Saved engine data", "Loaded engine data", FormatVersions::Scripting},
    {"[PlayerUnitFleetSettings]", Sections::PlayerUnitFleetSettings, "Saved player unit fleet settings",
     "Loaded player unit fleet settings", FormatVersions::RememberedFleetSettings},
    {"[PlayerDefaultFleetSettings]", Sections::PlayerDefaultFleetSettings, "Saved player default fleet settings",
     "Loaded player default fleet settings", FormatVersions::RememberedFleetSettings},
    {"[UnitTractorerInfo]", Sections::UnitTractorerInfo, "Saved unit tractorer info", "Loaded unit tractorer info",
     FormatVersions::Towing},
    {"[CustomUnitClassNames]", Sections::CustomUnitClassNames, "Saved custom unit class names",
     "Loaded custom unit class names", FormatVersions::CustomClassNames},
};

// Older formats repeat an earlier section's line in two places.
std::string_view LoadedStatus(const Section& section, const SaveArchive& archive) {
    if (archive.Has(FormatVersions::ScenarioTexts)) return section.Loaded;
    // Such a file reports "Loaded units under construction" twice in a row, for
    // [UnitsConstructing] and for [UnitDamageCounter] right after it.
    if (section.Transfer == Sections::UnitDamageCounter) return "Loaded units under construction";
    return section.Transfer == Sections::Missions ? "Loaded jobs" : section.Loaded;
}

// The archive decides whether `game` is the source or the target. An exception from a section's
// body passes straight through and ends the transfer.
void TransferFile(SaveArchive& archive, SavedGame& game, const std::function<void(std::string_view)>& printStatus) {
    // The header has no marker in front of it, so a file begins with it. SaveFile::Read relies on
    // that when it takes the version from the first bytes.
    archive(game.Header);
    printStatus(archive.IsReading() ? "Loaded header" : "Saved header");
    for (const Section& section : FileSections) {
        // A section that the format lacks leaves no trace in the file, not even its marker, so
        // both are skipped together. Before Towing, for instance, [UnitTractorerInfo] is passed
        // over, and nothing is read for it.
        if (!archive.Has(section.AddedIn)) continue;
        // The marker goes in as a temporary, so a string read in its place is discarded. Reading
        // still needs this step, since the body begins right behind the marker.
        archive.Value(std::string(section.Marker));
        section.Transfer(archive, game);
        const std::string_view status = archive.IsReading() ? LoadedStatus(section, archive) : section.Saved;
        // Tested after the body has run: on reading, game.Player is by then what the file gave.
        // Without a player the section is still transferred, but its line is left out.
        if (!status.empty() && (section.Transfer != Sections::Player || game.Player)) printStatus(status);
    }
}

}  // namespace

SaveGameReader::SaveGameReader(Version version) : version(version) {
    // Refused before a byte is read. The version given here, not the header's, decides which
    // sections Read expects.
    if (version < FormatVersions::Oldest)
        throw BinaryFormatError(fmt::format("There is no reader for version {0}", version.ToString()));
}

// Expects `reader` at the header and leaves it just behind the last section. Each call makes its
// own archive, so one SaveGameReader can read several files.
SavedGame SaveGameReader::Read(BinaryReader& reader) const {
    SavedGame game;
    SaveArchive archive(reader, version);
    TransferFile(archive, game, [&](std::string_view status) {
        // The number is the position less one, the zero-based offset of the last byte taken: at
        // position 500 the line says 499. The writer counts the same way, so the two logs can be
        // compared.
        Logging::Warning(fmt::format("{0} - {1} bytes read", status, reader.GetPosition() - 1));
    });
    return game;
}

// Reads the header and the sections only, taking the version to be the current one. The end marker
// and the check are the business of SaveFile::Read.
SavedGame SaveGameReader::ReadFromPath(const std::filesystem::path& path) {
    // Binary mode, as a text stream on Windows translates line endings, which would shift the
    // bytes behind them.
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives std::ios_base::failure, while unreadable contents give
    // BinaryFormatError.
    if (!file) throw std::ios_base::failure("Cannot open " + path.string());
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    BinaryReader reader(bytes);
    return SaveGameReader().Read(reader);
}

// Expects an empty `writer`: the byte counts, and the CRC that SaveFile::AppendCheck can add
// later, are taken over all that it holds.
void SaveGameWriter::Write(BinaryWriter& writer, const SavedGame& game,
                           const std::function<void(const std::string&)>& logger) {
    // Tested before the first write, so a refused game leaves `writer` as it was.
    if (!game.EngineData) throw BinaryFormatError("A saved game needs its engine data");
    SaveArchive archive(writer);
    // A writing archive never changes what it is given.
    TransferFile(archive, const_cast<SavedGame&>(game), [&](std::string_view status) {
        // The default logger is an empty std::function, and calling one throws
        // std::bad_function_call.
        if (logger) logger(fmt::format("{0} - {1} bytes wrote", status, writer.GetBytes().size() - 1));
    });
    // SaveFile::AppendCheck has to come after this, since SaveFile::Read expects the end marker
    // first and the check behind it.
    writer.WriteString(SaveFile::EndMarker);
}
