/*
 * Checks the save reader and writer against the bytes that SampleSave spells out: that they
 * round-trip, land in the right fields, read in each band of versions, and are refused or reported
 * when damaged. The fixture's Read and Write work on the plain format and its log hook collects
 * warnings, while SaveFile adds the rules for the end marker and the check value. Bad input is
 * made by swapping a section's body through Encode or by cutting and altering finished bytes.
 */
#include <gmock/gmock.h>

#include "SavedGames/SampleSave.h"
#include "SavedGames/V2/BinarySerialization/FormatVersions.h"
#include "SavedGames/V2/BinarySerialization/HeaderFormat.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"

class SaveFormat : public testing::Test {
protected:
    static constexpr Version Current = FormatVersions::Current;
    // Six int32 version numbers, one bool and the text's length byte come first: 24 + 1 + 1 = 26.
    // The text is 19 characters long, as in 2026-01-02 03-04-05.
    static constexpr size_t TimeStampAt = 26, TimeStampLength = 19;  // the header's date, written as it is saved

    // The installed output holds a pointer to this fixture, so it has to be replaced before the
    // fixture goes. This body runs while warnings still exists.
    ~SaveFormat() override { Logging::SetOutput(previousOutput); }

    static SavedGame Read(std::string_view bytes) {
        // The first reader is used up on finding the version. The second starts at byte 0 again,
        // because SaveGameReader::Read takes in the version numbers itself.
        BinaryReader start(bytes), reader(bytes);
        return SaveGameReader(ReadVersion(start)).Read(reader);
    }
    static std::string Write(const SavedGame& game) {
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
        return writer.GetBytes();
    }

    std::vector<std::string> warnings;
    // Declared after warnings, which the lambda fills, so that the vector exists before the first
    // line can arrive. Lines that end in "bytes read" do not count as warnings.
    Logging::Output previousOutput = Logging::SetOutput([this](const std::string& line) {
        if (!line.ends_with("bytes read")) warnings.push_back(line);
    });
};

TEST_F(SaveFormat, EveryKindOfRecordIsWrittenBackToTheSameBytes) {
    const std::string original = SampleSave::Encode(Current) + "\x1b[HappyModding_Veltrane2022]";
    std::string written = Write(Read(original));
    // Write stamps the time of saving, so the sample's own stamp is copied over it before the two
    // are compared.
    written.replace(TimeStampAt, TimeStampLength, original, TimeStampAt, TimeStampLength);
    EXPECT_EQ(written, original);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// A round trip cannot tell when two neighbours of one type have been swapped.
TEST_F(SaveFormat, FieldsThatLieOutOfTheirDeclaredOrderLandInTheRightPlace) {
    const SavedGame game = Read(SampleSave::Encode(Current));
    EXPECT_EQ(game.Header.Credits, 5);
    EXPECT_EQ(game.Header.GameStartDate, DateTime(2236, 3, 4, 5, 6, 7));
    // The sector's three neighbouring triples are 0.1, 0.2 and 0.3 in the sample, so a swap of two
    // of them shows.
    EXPECT_EQ(game.Sectors[0].AmbientLightColor.X, 0.1f);
    EXPECT_EQ(game.Sectors[0].DirectionLightRotation.X, 0.3f);
    EXPECT_EQ(game.Sectors[1].CustomAppearance->NebulaStyles, NebulaStyle::STREAKY);
    EXPECT_EQ(game.Factions[0].CustomSettings->PreferenceToHaveAmmo, 0.35f);
    EXPECT_EQ(game.Factions[0].CustomSettings->MaxJumpDistanceFromHomeSector, 3);
    // The sample writes the int32 -1 here; its bits are read as unsigned, which gives 4294967295.
    EXPECT_EQ(game.Factions[0].Opinions.Items.at(0).CreatedTime, 4294967295.0);
    // The sample's byte 200 is read as signed: 200 - 256 = -56.
    EXPECT_EQ(game.People[0].AvatarProfileId, -56);
    EXPECT_EQ(game.Player->Messages.at(0).MessageText, "Body");
    EXPECT_TRUE(game.SeedOptions->SeedAbandonedCargo && game.ScenarioData.Permadeath);
    EXPECT_EQ(game.TractorerDataItems.at(0).TractoredUnit->Id, 24);
    EXPECT_EQ(game.EngineData->FleetIdCounter, 8);

    // Fleets[29] carries order code 30 with the settings 0.9 0.7 0.8, and the middle one is
    // checked here. The cast to a reference throws std::bad_cast if the order came out as another
    // kind.
    const auto& repair = dynamic_cast<ModelWaitForAutoRepairOrder&>(*game.Fleets[29].OrdersCollection.Orders[0]);
    EXPECT_EQ(repair.ComponentsConditionThreshold, 0.7f);
    const auto& note = dynamic_cast<ModelAction_Player_NewMessageSimple&>(*game.TriggerGroups[0].Actions[1]);
    EXPECT_EQ(note.To + note.Subject, "ToSubject");
}

// The list has a version on both sides of each edge checked below, such as 1.7.24 and 1.7.25, or
// 2.0.42 and 2.0.43. A new edge in the format needs its own pair here.
TEST_F(SaveFormat, EveryVersionBandReadsTheSameWorldWithDefaultsForWhatItLacks) {
    for (const Version version : std::initializer_list<Version>{{1, 7, 21},
                                                                {1, 7, 24},
                                                                {1, 7, 25},
                                                                {1, 7, 26},
                                                                {1, 7, 29},
                                                                {1, 7, 30},
                                                                {2, 0, 2},
                                                                {2, 0, 3},
                                                                {2, 0, 4},
                                                                {2, 0, 10},
                                                                {2, 0, 11},
                                                                {2, 0, 16},
                                                                {2, 0, 17},
                                                                {2, 0, 18},
                                                                {2, 0, 42},
                                                                {2, 0, 43},
                                                                {2, 0, 50}}) {
        SCOPED_TRACE(version.ToString());
        const auto since = [&](int major, int minor, int build) { return version >= Version{major, minor, build}; };
        const std::string bytes = SampleSave::Encode(version);
        BinaryReader reader(bytes);
        const SavedGame game = SaveGameReader(version).Read(reader);
        // Encode leaves off the end marker, so a reader in step with the format stops exactly
        // where the last section ends. A field too many or too few in one version shows here even
        // if the values below happen to match.
        EXPECT_EQ(reader.GetRemaining(), 0u);

        const ModelUnit& ship = game.Units[1];
        // Ids have to end up as pointers to the game's own elements, also where the target comes
        // later in the file: unit 19 names 20, and fleet 101 names 102.
        EXPECT_EQ(game.Units[0].ProjectileData->SourceUnit, &ship);
        EXPECT_EQ(ship.ComponentUnitData->Pilot, game.Player->Person);
        EXPECT_EQ(game.Fleets[0].HomeBase->TargetFleet, &game.Fleets[1]);
        EXPECT_EQ(game.Fleets[0].Npcs.at(0)->Person, &game.People[1]);
        EXPECT_EQ(game.Units[2].Jobs.size(), 4u);
        // The active job is mission 51, which the sample writes with two objectives in the old
        // layout and one in the newer.
        EXPECT_EQ(game.Player->ActiveJob->Objectives.size(), since(1, 7, 26) ? 1u : 2u);

        // In each check from here on, the sample's value differs from the default: the credits,
        // for instance, are 0 in the file and -1 where the section is absent. A skipped value
        // therefore cannot pass for one that was read.
        EXPECT_EQ(game.Factions[0].Transactions.at(0).RelatedCount.has_value(), since(1, 7, 25));
        EXPECT_EQ(game.Fleets[14].OrdersCollection.QueuedOrders.at(1)->AvailableCredits, since(1, 7, 25) ? 0 : -1);
        EXPECT_EQ(game.People[1].NpcPilotSettings->AllowDitchShip, !since(1, 7, 26));
        EXPECT_EQ(game.EngineData.has_value(), since(1, 7, 26));
        EXPECT_EQ(game.ScenarioData.AsteroidRespawnTime, since(1, 7, 30) ? 0.75f : 0.5f);
        EXPECT_EQ(game.Factions[0].CustomSettings->CloakShipPreference, since(2, 0, 3) ? 0.8f : 0);
        EXPECT_EQ(game.ScenarioData.AllowTeleporting, !since(2, 0, 4));
        EXPECT_EQ(game.PlayerDefaultFleetSettings.has_value(), since(2, 0, 11));
        EXPECT_EQ(game.FleetSpawners.at(0).Orders.at(0)->Notifications, !since(2, 0, 17));
        EXPECT_EQ(ship.CustomClassName, since(2, 0, 18) ? "Racer" : "");
        EXPECT_EQ(game.Player->DelayedMessages.at(0).Important, since(2, 0, 43));
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
    // The constructor itself refuses a version below the oldest format, 1.7.21, before it is given
    // any bytes.
    EXPECT_THROW(SaveGameReader({1, 7, 20}), BinaryFormatError);
}

// Tries each shorter length, also those that end exactly between two sections. ASSERT stops at the
// first length that reads instead of reporting each one.
TEST_F(SaveFormat, AFileCutAnywhereIsAnError) {
    const std::string bytes = SampleSave::Encode(Current);
    for (size_t length = 0; length < bytes.size(); ++length)
        ASSERT_THROW(Read(std::string_view(bytes).substr(0, length)), BinaryFormatError) << length;
}

TEST_F(SaveFormat, UnsoundFilesAreRefusedWithTheReason) {
    // Each case puts one bad body into an otherwise sound sample. The expected part of the message
    // makes sure that the file is refused for that body and not for something else.
    const std::tuple<Version, std::string, std::string, std::string> cases[] = {
        {Current, "[Sectors]", "1 1 255y 255y 255y 255y 7y", "beyond the end"},
        {Current, "[UnitRadius]", "2000000000", "beyond the end"},
        {Current, "[PatrolPaths]", "2 5 1 T 0 5 1 T 0", "have the id 5"},
        {Current, "[People]", "1 30 T 1 1 1 -1 F F 10 F 22 T", "unit 22, which has no component data"},
        {Current, "[Hangars]", "1 22 0", "Unit 22 has no component data"},
        {Current, "[FleetOrders]", "1 101 1 31", "Order type Rearm"},
        {Current, "[FleetOrders]", "1 101 0 0 T 0", "Fleet 101 contains an invalid order index 0"},
        {Current, "[Bounty]", "1 10 T 16", "Unknown faction AI type 16"},
        {Current, "[Bounty]", "1 12 F F", "faction 12"},
        {Current, "[TriggerGroups]", "0 1 5 0 1 80500", "Unknown action type: Hud_ShowSpeech"},
        {{2, 0, 42}, "[Units]", "1 19 1 999", "Unrecognised unit class 999"},
    };
    for (const auto& [version, marker, body, reason] : cases) {
        const std::string bytes = SampleSave::Encode(version, {{marker, body}});
        EXPECT_THAT([&] { Read(bytes); }, testing::ThrowsMessage<BinaryFormatError>(testing::HasSubstr(reason)));
    }
}

TEST_F(SaveFormat, EntriesThatNameNothingAreReportedAndTheRestIsKept) {
    const SavedGame game =
        Read(SampleSave::Encode(Current, {{"[FactionRelations]", "1 10 2 77 F F 0 0.0d 11 T F 1 0.0d"},
                                          {"[CapacitorCharge]", "3 77 0.1 22 0.2 20 0.3"},
                                          {"[Hangars]", "1 21 3 1 77 2 -1 3 20"},
                                          {"[FactionLeaders]", "2 77 78 10 78"}}));
    // ElementsAre checks the order too, which follows the sections and the entries in them. Unit
    // 22 exists but has no component data, so it is reported like the absent 77. The leader entry
    // 77 78 is dropped at its faction, so person 78 is reported only once.
    EXPECT_THAT(warnings,
                testing::ElementsAre(
                    "SaveGameReader: Unknown faction ID: 77 when loading faction relation data for faction 10",
                    "SaveGameReader: Unknown unit ID: 77 when loading capacitor charge data for unit 77",
                    "SaveGameReader: Unknown unit ID: 22 when loading capacitor charge data for unit 22",
                    "SaveGameReader: Unknown unit ID: 77 when loading hangars. Unknown docked unit inside unit 21",
                    "SaveGameReader: Unknown faction ID: 77 when loading faction leaders",
                    "SaveGameReader: Unknown person ID: 78 when loading faction leaders"));
    // The relation to 77 is left out, so the one to faction 11 takes index 0.
    EXPECT_TRUE(game.Factions[0].Relations.Items.at(0).PermanentPeace);
    EXPECT_EQ(game.Units[1].ComponentUnitData->CapacitorCharge, 0.3f);
    // Of the three bays, the one with 77 is reported and dropped, the one with -1 is empty and
    // dropped without a warning, and the one with 20 stays.
    EXPECT_EQ(game.Units[2].ComponentUnitData->DockData->Items.size(), 1u);
}

// A wormhole whose far end is none, because it leads nowhere yet or to a unit the file lacks, is read with no target
// and named in the log; only an unstable one must also name the sector it leads to.
TEST_F(SaveFormat, AWormholeWithoutATargetIsReadWithNoneAndNamed) {
    const struct {
        const char *target, *unstable;
        std::vector<std::string> warnings;
    } cases[] = {
        {"-1", "F", {"SaveGameReader: Unknown unit ID: -1 when loading wormhole data for unit 23"}},
        {"77", "F", {"SaveGameReader: Unknown unit ID: 77 when loading wormhole data for unit 23"}},
        {"-1", "T",
         {"SaveGameReader: Unknown unit ID: -1 when loading wormhole data for unit 23",
          "SaveGameReader: Missing sector when loading wormhole data for unit 23. Unstable wormhole must have target"}},
    };
    for (const auto& [target, unstable, expected] : cases) {
        SCOPED_TRACE(std::string(target) + " " + unstable);
        // The fixture lives through all the cases, so lines from an earlier one would otherwise be
        // compared again.
        warnings.clear();
        const SavedGame game = Read(SampleSave::Encode(
            Current, {{"[Wormholes]",
                       std::string("1 23 ") + target + " " + unstable + " 0.0d 0.0 0.0 0.0 0.0 0.0 0.0 -1"}}));
        EXPECT_EQ(warnings, expected);
        ASSERT_TRUE(game.Units[4].WormholeData);
        EXPECT_FALSE(game.Units[4].WormholeData->TargetWormholeUnit);
        EXPECT_FALSE(game.Units[4].WormholeData->UnstableTargetSector);
    }
}

TEST(BinaryStream, StringsCountBytesAndSurviveBadUtf8) {
    BinaryWriter writer;
    // 126 letters and a two-byte é make 127 characters but 128 bytes. Counting characters would
    // give the single byte 0x7f, while 128 takes two: 0x80 0x01.
    writer.WriteString(std::string(126, 'a') + "é");
    EXPECT_TRUE(writer.GetBytes().starts_with("\x80\x01"));
    // Reading puts U+FFFD in place of the broken sequence and goes on, whereas writing the same
    // byte is refused.
    EXPECT_EQ(BinaryReader("\x02x\xC3").ReadString(), "x\uFFFD");
    EXPECT_THROW(writer.WriteString("\xC3"), BinaryFormatError);
}

// The check value after the end marker: a whole file reads, and a file that differs from what was written in any
// bit, or ends anywhere else, is refused. Files without one read as the format allows.
TEST_F(SaveFormat, AFileWithACheckValueIsReadOnlyWhenEveryByteIsAsWritten) {
    BinaryWriter writer;
    SaveGameWriter::Write(writer, Read(SampleSave::Encode(Current)));
    SaveFile::AppendCheck(writer, "AutoSave2.dat");
    const std::string whole = writer.GetBytes();
    const SaveFileContents contents = SaveFile::Read(whole);
    EXPECT_TRUE(contents.IsChecked);
    EXPECT_EQ(contents.SavedName, "AutoSave2.dat");
    EXPECT_EQ(contents.Game.Header.Credits, Read(whole).Header.Credits);  // readers of the format stop before it

    for (size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // One bit per byte, moving with the offset: byte 10, for example, has bit 2 flipped. The
        // loop runs over the end marker, the saved name and the check value as well.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << at % 8));
        ASSERT_THROW(SaveFile::Read(flipped), BinaryFormatError) << "byte " << at;
    }
    // Cut just before the check, or before the end marker too, a file is one without: all that it holds is still
    // whole.
    const size_t checkAt = whole.size() - (1 + SaveFile::CheckMarker.size() + 1 + 13 + 4);
    // The check, measured above, is its marker and the 13 characters of AutoSave2.dat, each behind
    // a length byte, and then 4 more bytes. Another name passed to AppendCheck would change the
    // 13.
    const size_t markerAt = checkAt - (1 + SaveFile::EndMarker.size());
    for (size_t length = 0; length < whole.size(); ++length) {
        if (length == checkAt || length == markerAt) continue;
        ASSERT_THROW(SaveFile::Read(std::string_view(whole).substr(0, length)), BinaryFormatError) << length;
    }
    EXPECT_FALSE(SaveFile::Read(std::string_view(whole).substr(0, checkAt)).IsChecked);
    EXPECT_FALSE(SaveFile::Read(std::string_view(whole).substr(0, markerAt)).IsChecked);
    EXPECT_THROW(SaveFile::Read(whole + "x"), BinaryFormatError);
}

// No section reads the end marker, and every count and length comes before what it counts: a file that has lost its
// marker and nothing else reads as it would with it, unverified as every file without a check. A file that ends with
// a check stays refused unless the check holds, even where its sections read on to its last byte.
TEST_F(SaveFormat, AFileThatLostOnlyItsEndMarkerReadsAsItWouldWithIt) {
    const std::string marked = Write(Read(SampleSave::Encode(Current)));
    const std::string marker = "\x1b[HappyModding_Veltrane2022]";
    ASSERT_TRUE(marked.ends_with(marker));
    const std::string unmarked = marked.substr(0, marked.size() - marker.size());

    const SaveFileContents contents = SaveFile::Read(unmarked);
    EXPECT_FALSE(contents.IsChecked);
    // Having no check is not the same as failing one: the answer is false here and true for the
    // stretched file below.
    EXPECT_FALSE(SaveFile::FailsItsCheck(unmarked));
    std::string again = Write(contents.Game);
    again.replace(TimeStampAt, TimeStampLength, marked, TimeStampAt, TimeStampLength);
    EXPECT_EQ(again, marked);

    BinaryWriter writer;
    writer.WriteBytes(marked);
    SaveFile::AppendCheck(writer, "AutoSave2.dat");
    const std::string checked = writer.GetBytes();
    BinaryWriter checkedWithoutMarker;
    checkedWithoutMarker.WriteBytes(unmarked);
    SaveFile::AppendCheck(checkedWithoutMarker, "AutoSave2.dat");
    // The last section ends with the text "Racer": told to be longer by all that follows it, it reads to the end.
    std::string stretched = checked;
    // One length byte and the five letters of Racer. A section added to the sample after the class
    // names would move this text, which the ASSERT catches.
    const size_t lastText = unmarked.size() - 6;
    ASSERT_EQ(stretched.substr(lastText), "\x05Racer" + checked.substr(unmarked.size()));
    // The old length 5 plus the number of bytes after the text. It fits the one length byte only
    // while the sum stays below 128.
    stretched[lastText] = static_cast<char>(5 + checked.size() - unmarked.size());
    BinaryReader start(stretched), misread(stretched);
    SaveGameReader(ReadVersion(start)).Read(misread);
    ASSERT_EQ(misread.GetRemaining(), 0u);  // the format alone cannot tell

    // In order: only the first 9 bytes of the end marker; a check made over the marker, which is
    // now gone; a check that holds but has no marker before it; and a length that swallows the
    // rest.
    const std::pair<std::string, std::string> refused[] = {
        {unmarked + marker.substr(0, 9), "check value"},
        {checked.substr(0, unmarked.size()) + checked.substr(marked.size()), "check value"},
        {checkedWithoutMarker.GetBytes(), "end marker is missing"},
        {stretched, "check value"},
    };
    for (const auto& [bytes, reason] : refused) {
        EXPECT_THAT([&] { SaveFile::Read(bytes); },
                    testing::ThrowsMessage<BinaryFormatError>(testing::HasSubstr(reason)))
            << bytes.size() << " bytes";
    }
    EXPECT_TRUE(SaveFile::FailsItsCheck(stretched));
}

// The check covers the version: a bit flipped there names the reader of an older format (0.0.50, 2.0.18), and the file
// is refused as damaged before that reader misreads it.
TEST_F(SaveFormat, AFileWithAFlippedVersionFailsItsCheck) {
    BinaryWriter writer;
    writer.WriteBytes(Write(Read(SampleSave::Encode(Current))));
    SaveFile::AppendCheck(writer, "AutoSave0.dat");
    // Bit 1 lies in byte 0, the major version: 2 ^ 2 = 0. Bit 69 is bit 5 of byte 8, the build: 50
    // ^ 32 = 18.
    for (const int bit : {1, 8 * 8 + 5}) {
        std::string bytes = writer.GetBytes();
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_TRUE(SaveFile::FailsItsCheck(bytes)) << bit;
        EXPECT_THAT([&] { SaveFile::Read(bytes); },
                    testing::ThrowsMessage<BinaryFormatError>(testing::HasSubstr("check value")))
            << bit;
    }
}

TEST_F(SaveFormat, FilesWithoutACheckValueReadAsTheirFormatAllows) {
    const std::string unchecked = SampleSave::Encode(Current) + "\x1b[HappyModding_Veltrane2022]";
    EXPECT_FALSE(SaveFile::Read(unchecked).IsChecked);
    // Whatever follows the end marker has to be a complete check. Loose bytes are refused, and so
    // is a [FileCheck] with no value behind it.
    EXPECT_THAT([&] { SaveFile::Read(unchecked + "junk"); },
                testing::ThrowsMessage<BinaryFormatError>(testing::HasSubstr("check value")));
    EXPECT_THAT([&] { SaveFile::Read(SampleSave::Encode(Current) + "\x1b[HappyModding_Veltrane2022]\x1b[FileCheck]"); },
                testing::ThrowsMessage<BinaryFormatError>(testing::HasSubstr("check value")));
    // Older formats end as their readers find them.
    EXPECT_FALSE(SaveFile::Read(SampleSave::Encode({2, 0, 42})).IsChecked);
    EXPECT_EQ(SaveFile::Read(SampleSave::Encode({1, 7, 21})).Game.Header.version, Version(1, 7, 21));
}
