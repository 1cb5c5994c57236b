/*
 * Describes a save file's header once for both reading and writing, with the archive deciding
 * which way each field goes. Versions, dates and the time played are checked on the way, and a bad
 * one throws BinaryFormatError. The two header readers differ in the version they hand to the
 * archive, which settles whether the scenario's texts are expected.
 */
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"

#include <cmath>

#include "SavedGames/V2/BinarySerialization/SaveArchive.h"

namespace {

// The date travels as text without fractions of a second. When writing, the text just stored is
// parsed back, and the callers' Set then ignores the result.
DateTime TransferDate(SaveArchive& archive, DateTime written) {
    constexpr std::string_view Pattern = "yyyy-MM-dd HH-mm-ss";
    const std::optional<DateTime> date = DateTime::Parse(archive.Value(written.ToString(Pattern)), Pattern);
    if (!date) throw BinaryFormatError("A date in the header is not valid");
    return *date;
}

ModelHeader ReadHeaderOf(Version version, BinaryReader& reader) {
    SaveArchive archive(reader, version);
    return archive.Value(ModelHeader());
}

}  // namespace

// The smallest part decides, so 2, 0, -1 throws. This holds when writing too, after the parts have
// gone out.
static void Transfer(SaveArchive& archive, Version& version) {
    archive(version.Major, version.Minor, version.Build);
    if (std::min({version.Major, version.Minor, version.Build}) < 0) throw BinaryFormatError("A version is negative");
}

void Transfer(SaveArchive& archive, ModelHeader& header) {
    archive(header.version, header.CreatedVersion, header.IsAutoSave);
    // The present time is what a save stores; when reading it is a filler that the file's date
    // replaces.
    archive.Set(header.TimeStamp, TransferDate(archive, DateTime::Now()));
    archive(header.ScenarioInfoId, header.GlobalSaveNumber, header.SaveNumber);
    // A save stores true here whatever the model says.
    archive.Set(header.HavePlayer, archive.Value(true));
    archive(header.PlayerSectorName, header.PlayerName, header.Credits, header.FactionName, header.NetWorth,
            header.Permadeath, header.SecondsElapsed);
    // The game's clock, from which the file's times count: a world loaded with no clock, or one gone back, would
    // stand still until it had caught up with them.
    if (archive.IsReading() && !(std::isfinite(header.SecondsElapsed) && header.SecondsElapsed >= 0))
        throw BinaryFormatError("The time played in the header is not valid");
    archive.Set(header.GameStartDate, TransferDate(archive, header.GameStartDate));
    if (archive.Has(FormatVersions::ScenarioTexts))
        archive(header.ScenarioTitle, header.ScenarioAuthor, header.ScenarioAuthoringTool, header.ScenarioDescription);
}

// Uses up the version's bytes, which the header's own layout begins with, so the reader must be
// back at the start before a header is read.
Version ReadVersion(BinaryReader& reader) { return SaveArchive(reader, FormatVersions::Current).Value(Version()); }

void HeaderWriter::Write(BinaryWriter& writer, const ModelHeader& header) { SaveArchive(writer).Value(header); }
ModelHeader HeaderReader::Read(BinaryReader& reader) { return ReadHeaderOf(FormatVersions::Current, reader); }
ModelHeader HeaderReader2019::Read(BinaryReader& reader) { return ReadHeaderOf(FormatVersions::Oldest, reader); }
