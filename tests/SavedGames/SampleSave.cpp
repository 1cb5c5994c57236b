/*
 * Builds the bytes of a whole save for a given version out of plain words. Encode writes the
 * version numbers, the header and then each section as its marker and body, while AppendWords
 * turns words into bytes and leaves out the blocks that the version lacks. Records name one
 * another by id across sections, so an id changed in one body has to change in the others that use
 * it. The tests also count on positions, such as unit 20 being the second unit.
 */
#include "SavedGames/SampleSave.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace SampleSave {
namespace {

// The first text has to stay the time stamp, right behind the leading T, because the round-trip
// tests patch it at a fixed offset.
constexpr const char* Header =
    R"(T '2026-01-02_03-04-05 9952 -1 3 T 'Home 'Ada 5l 'Guild -1l F 77.5d '2236-03-04_05-06-07
    since 2.0.43 { 'Title 'Author 'Tool 'About })";

// Orders copies these two while it is initialised, so they have to stay defined above it.
const std::string Route = "T 3000 20 21 1.25";
const std::string Target = "T 1.0 2.0 3.0 1 20 -1 T";

// Settings follow the common fields wherever an order is written. Progress is added only by
// FleetOrders, after the queue; a fleet spawner's order goes without it.
struct Order {
    int Code;
    std::string Settings;
    std::string Progress;
};

// One entry for each order code from 1 to 35 except 31, which the reader refuses. Fleets and
// FleetOrders both walk this list, so code 30, at index 29, becomes Fleets[29] with the id 130.
const std::vector<Order> Orders = {
    {1, "20", ""},
    {2, "21", ""},
    {3, "1 T 1 1 1.0 2.0 3.0 F", "1 2 3"},
    {4, "-1 F 5", "1 2 3"},
    {5, "", ""},
    {6, "2 3", "T 1.0 2.0 3.0"},
    {7, "9.0", "8.0d"},
    {8, "20 2.0", "20 11"},
    {9, "101 2.0", "101"},
    {10, "4 0.5 T 2 3000 4000", Route + " 1.0d 2.0d 3"},
    {11, "4 0.5 " + Route, "F 1.0d 2.0d 0"},
    {12, "1 2 22", "22 2 0.5 60.0"},
    {13, "T 9.0 F F " + Target, ""},
    {14, "1 0.5 T F T 21 3.0 1 3000 T", "5.0d 3000 21 2"},
    {15, "4 0.5", Route + " 1.0d 2.0d 4"},
    {16, "101", ""},
    {17, "", ""},
    {18, "F 9.0 T T 1.0 2.0 3.0 F", ""},
    {19, "", "40 1.0d 2.0d 3"},
    {20, "", "2 1.0 2.0 3.0"},
    {21, "", "31"},
    {22, "1 21", "2 21"},
    {23, "", "2 23 1.0 2.0 3.0"},
    {24, "1", "1 21"},
    {25, "T", "21"},
    {26, "23", "1"},
    {27, "2", "F"},
    {28, "", ""},
    {29, "2", ""},
    {30, "0.9 0.7 0.8", ""},
    {32, "0.5 1 21", "2 21"},
    {33, "0.5 0", "1 21"},
    {34, "32000 2 1.0 2.0 3.0 0", ""},
    {35, "20", ""},
};

std::string OrderRecord(const Order& order) {
    return std::to_string(order.Code) + " 7 2 T 1 4 F 30.0 600.0 0.5 since 2.0.17 { F } " + order.Settings + " ";
}

// A fleet for each kind of order, with the id 100 plus its code. The first calls the second its home.
std::string Fleets() {
    std::string body = std::to_string(Orders.size());
    // Fleet 101 gets the home 102, an id that the reader meets only in the next record, so the
    // reference has to be resolved forwards.
    for (const Order& order : Orders)
        body += " T " + std::to_string(100 + order.Code) + " 9 1.0 2.0 3.0 0.0 0.0 0.0 1.0 1 10 2 " +
                (order.Code == 1 ? "T 0.0 0.0 0.0 1 -1 102 T" : "F") + " F 4 T T 2y 11.0 F 100.0 200.0 5 T F 0.5 4";
    return body;
}

std::string FleetOrders() {
    std::string body = std::to_string(Orders.size());
    // Each fleet gets one order, and the 2 0 0 after it queues that order twice by its index. This
    // is why fleet 115 has a QueuedOrders.at(1) for the tests to look at.
    for (const Order& order : Orders)
        body += " " + std::to_string(100 + order.Code) + " 1 " + OrderRecord(order) + "2 0 0 T 0 5.0d 6.0d " +
                order.Progress;
    return body;
}

// Writes both layouts of a mission, of which AppendWords keeps one. The old layout has no count
// before its objectives, so the caller has to pass the number that goes with the mission code. The
// newer one writes the count 1 and a single objective.
std::string Mission(int code, int id, int oldObjectives, const std::string& ownFields) {
    const std::string state = " T 0 F F T 10 11 0.1 -0.2 3.0d 500 ";
    std::string old = "before 1.7.26 { F " + std::to_string(id) + " 0" + state;
    for (int i = 0; i < oldObjectives; ++i) old += "T F F T ";
    return " " + std::to_string(code) + " " + old + "} since 1.7.26 { " + std::to_string(id) + " 'Errand T F" + state +
           "1 F 'Go T 1 " + std::to_string(id + 10) + " 'Fly 'There F 1 T F F T } " + ownFields;
}

// Since is the first version that has the section. Left at its default, it keeps the section in
// from the oldest version that the tests read.
struct Section {
    std::string Marker;
    std::string Body;
    Version Since = {};
};

// The order here is the order in the file. Unit 20 is a ship, 21 holds it in a hangar, 22 has no
// component data and 23 is a wormhole. The tests for bad ids rely on these roles, and on there
// being no faction 12 or 77, no unit 77 and no person 78.
std::vector<Section> Sections() {
    // The spaces at both ends keep this apart from the words around it: without them 29300 and 1
    // would run together as 293001.
    const std::string place = " 1 1.0 2.0 3.0 0.0 90.0 0.0 ";
    const std::string message = " 2.0d T F 20 1 1.0 2.0 3.0 -1 -1 0.0 0.0 0.0 ";
    const std::string remembered = Target + " 3 F 1y 12.0 T 100.0 200.0 5 T F 0.5 1 T F F T";
    return {
        {"[Sectors]", R"(2 1 'Home 1.0 0.0 2.0 'Quiet 1.5 42 0.0 9.0 0.0 0.1 0.1 0.1 0.2 0.2 0.2 0.3 0.3 0.3 4.0d 0.25
                           2 'Away 5.0 0.0 6.0 ' 1.0 43 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0d 0.0)"},
        {"[Factions]",
         R"(2 10 -1 -1 'Guild 'G 1 T 1.0 2.0 3.0 999 'Traders T 1 0.1 0.2 0.3 0.4 0.5 T F T 2.0 F 0.3 0.9 6 T
            7.0d 8l 1 2 T T F T 0.5 100 0.6 0.7 since 2.0.3 { 0.8 } 250 F 1 4 0.9 T 0.1 0.2 0.35 F 3 2 1 0 0.4
            T 1 1 0 2 1 50 3 4 5 1 2
            11 3 4 ' ' -1 F 0 ' F 64 0.0 0.0 0.0 0.0 0.0 F F F 1.0 T 0.25 1.0 0 F 0.0d 0l -1 -1 F F 0)"},
        {"[Avatars]", "1 10 2y 1y 200y"},
        {"[PatrolPaths]", "1 5 1 T 1 1.0 2.0 3.0 7"},
        {"[FactionRelations]", "1 10 1 11 F T -1 9.0d"},
        {"[FactionDamage]", "1 10 1 11 40.0"},
        {"[FactionOpinions]", "1 10 11 -0.5 -1"},
        {"[Units]", "6 19 1 29300" + place + "10 0 F F F F T 20 21 1.0d 500.0 10.0 2.0 3" +  //
                        " 20 2 41000" + place + "10 0 F F F F" +                             //
                        " 21 3 44100" + place + "11 8 F F F T 1 1.1 41000" +                 //
                        " 22 4 1000" + place + "-1 0 F F T 900 F" +                          //
                        " 23 5 20000" + place + "-1 0 F F F F" +                             //
                        " 24 6 5000" + place + "-1 0 T 3000 12 T 1.0d T 3 F 2.0d 41000 F F"},
        {"[UnitRadius]", "1 22 40.0"},
        {"[UnitsNamed]", "1 21 'Yard 'Y"},
        {"[UnitComponents]", "2 20 -1 'Dart F 21 4 T 1 2 3.5"},
        {"[UnitsConstructing]", "1 21 2y 0.25"},
        {"[UnitDamageCounter]", "1 20 15.0"},
        {"[UnitComponnentMod]", "2 20 1 70000 20 2 -1"},
        {"[CapacitorCharge]", "1 20 0.5"},
        {"[CloakState]", "1 20"},
        {"[UnitsPoweredDown]", "1 20 2 1 2"},
        {"[EngineThrottle]", "1 20 0.75"},
        {"[Cargo]", "2 20 1 3000 6 21 0"},
        {"[ShieldHealth]", "1 20 2y 0y 0.5 5y 0.25"},
        {"[ComponentHealth]", "1 20 1 2 0.5"},
        {"[ActiveUnits]", "1 20 1.0 0.0 2.0 0.5"},
        {"[UnitHealth]", "1 20 F 85.0"},
        {"[FactionIntel]", "2 10 1 2 1 21 1 23 11 0 0 0"},
        {"[Passengers]", "1 40 20 21 21 3 9.0d -1"},
        {"[Wormholes]", "1 23 23 T 8.0d 1.0 2.0 3.0 0.0 9.0 0.0 2"},
        {"[Hangars]", "1 21 1 3 20"},
        {"[Fleets]", Fleets()},
        {"[FleetsNamed]", "1 101 'First"},
        {"[People]", R"(2 30 F 'Ada 'A 1 -1 F F 10 F 20 T 2 1 0.1 0.2 0.3 4 200y 5y T F
            31 T 7 8 2 -1 T F 11 T 21 F 0 0 0.5 0.5 0.5 -1 255y 255y F T 0.5 0.75 T since 1.7.26 { F })"},
        {"[FleetOrders]", FleetOrders()},
        {"[NpcPilots]", "1 31 T F 101"},
        {"[FactionLeaders]", "1 10 30"},
        {"[Jobs]", R"(4 1 60 21 11 9.0d 100 10 21 20 3000 2   2 61 21 11 9.0d 100 10 41000 21
            3 62 21 11 9.0d 100 10 2 1.0 2.0 3.0 -1 'Gang 11 'X 1 21 1 41000 'Thug 'Fang
            4 63 21 11 9.0d 100 10 41000 2 1.0 2.0 3.0)"},
        {"[Bounty]", R"(2 10 T 1 1.0d 2 3 T 4.0d 5.0d 0 1 2 T 1 3000 F
            11 T 7 1.0d 2 3 F 4.0d 5.0d 1 0 T 1 30 800 20 1 F -1.0d 11)"},
        {"[FactionAIExcludes]", "1 10 1 20"},
        {"[Mercenaries]", "1 11 10 99.0d"},
        {"[FleetSpawners]",
         "1 'Nest 1.0 2.0 3.0 0.0 0.0 0.0 1.0 4.0 5.0 'D 'N 'P 6 T F T 21 2 11 1 -1 7.0d 8.0 9.0 1 3 101 "
         "1 41000 1 'Thug 'Gang 1 " +
             OrderRecord(Orders[6])},
        {"[Missions]", "5" + Mission(0, 50, 1, "") + Mission(1, 51, 2, "21 20 3000 2 T") +
                           Mission(2, 52, 2, "41000 21") + Mission(3, 53, 1, "2 20 -1 T 11 2 101") +
                           Mission(4, 54, 2, "21 20")},
        {"[Player]", "T 1 21 1 70" + message + "F 'To 'From 'Body 'Subject 1 9.0d since 2.0.43 { T F } 71" + message +
                         "T 0 T 1.0 2.0 3.0 2 -1 F 51 1 2 600l 3"},
        {"[HUD]", "21"},
        {"[FactionTransactions]", "1 10 1 4 -50 949 21 11 3000 -1 8.0d 2 since 1.7.25 { 6 }"},
        {"[Scenario]", R"(T 5.0d T 6.0d T 2 11 1 since 2.0.4 { F } T since 1.7.30 { F 0.75 } since 2.0.4 { 9.0 }
            since 2.0.43 { F T })"},
        {"[Moons]", "1 22 23 1.0 2.0 3.0"},
        {"[SeedOptions]", "T T F F F F"},
        {"[AutoTurrets]", "1 20 2"},
        {"[ComponentAutoFire]", "1 20 1 1"},
        {"[UnitCapture]", "1 21 12.0d"},
        {"[PlayerFleetSettings]", "1 101 T F F F"},
        {"[SectorAppearance]", "1 2 4 8 0.5 20 6 2 1 0.75"},
        {"[UnitMass]", "1 20 3.0"},
        {"[UnitCargoCapacity]", "1 20 55.0"},
        {"[UnitScanRange]", "1 20 1800", {1, 7, 26}},
        {"[UnitInvulnerable]", "1 21", {1, 7, 26}},
        {"[UnitNoDestruction]", "1 20", {1, 7, 26}},
        {"[FleetOrderAvailableCredits]", "1 115 0 0", {1, 7, 25}},
        {"[PersonCustomTitles]", "1 30 'Captain", {1, 7, 25}},
        {"[TriggerGroups]",
         R"(2 80 T F 2.0 3.0d 1 4 2y 81 F T 1.0 0.0d 0 0 1y
            2 80 4 100 T 8.0 13000 F F 16000 F 21 200 F
                 7 95000 81 10401 'From 'To 'Subject 'Body F 70000 50 70005 60 F 70010 1 61 70100 50 0 30201
              81 0 0)",
         {1, 7, 26}},
        {"[DitchedUnits]", "1 20 900", {1, 7, 26}},
        {"[EngineData]", "1 2 3 4 5 6 7 8 9 10 11 12", {1, 7, 26}},
        {"[PlayerUnitFleetSettings]", "1 20 " + remembered, {2, 0, 11}},
        {"[PlayerDefaultFleetSettings]", "T " + remembered, {2, 0, 11}},
        {"[UnitTractorerInfo]", "1 20 24", {2, 0, 17}},
        {"[CustomUnitClassNames]", "1 20 'Racer", {2, 0, 18}},
    };
}

// The argument's type decides the width: 4 bytes for int and float, 8 for long long and double, 1
// for uint8_t. Bytes are taken as they lie in memory, so the sample fits the format on a
// little-endian machine.
template <class Number>
void Append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void AppendWord(std::string& bytes, std::string word) {
    // The quote is tested first because a text may end in a suffix letter: 'Body would otherwise
    // be parsed as a byte. The single length byte limits a text to 127 bytes, since longer lengths
    // take a second byte in the format.
    if (word[0] == '\'') {
        std::ranges::replace(word, '_', ' ');
        bytes += static_cast<char>(word.size() - 1) + word.substr(1);
    } else if (word == "T" || word == "F") {
        Append(bytes, word == "T");
    } else if (word.back() == 'y') {
        // The suffixes are tested before the dot, or 1.5d would come out as a float. The number
        // parsers stop at the suffix letter by themselves.
        Append(bytes, static_cast<uint8_t>(std::stoi(word)));
    } else if (word.back() == 'l') {
        Append(bytes, std::stoll(word));
    } else if (word.back() == 'd') {
        Append(bytes, std::stod(word));
    } else if (word.find('.') != word.npos) {
        Append(bytes, std::stof(word));
    } else {
        Append(bytes, std::stoi(word));
    }
}

// Blocks cannot nest, because the first closing brace ends the skipping. That brace needs
// whitespace around it to be seen as a word.
void AppendWords(std::string& bytes, const std::string& text, Version version) {
    std::istringstream words(text);
    bool skipping = false;
    for (std::string word; words >> word;) {
        if (word == "since" || word == "before") {
            Version edge;
            char punctuation = 0;
            words >> edge.Major >> punctuation >> edge.Minor >> punctuation >> edge.Build >> punctuation;
            // For version 1.7.25, "since 1.7.26" gives false != true, which skips, and "before
            // 1.7.26" gives false != false, which keeps.
            skipping = (version >= edge) != (word == "since");
        } else if (word == "}") {
            skipping = false;
        } else if (!skipping) {
            AppendWord(bytes, word);
        }
    }
}

}  // namespace

std::string Encode(Version version, const std::map<std::string, std::string>& changes) {
    std::string bytes;
    for (int part : {version.Major, version.Minor, version.Build, 1, 7, 0}) Append(bytes, part);
    AppendWords(bytes, Header, version);
    for (const Section& section : Sections()) {
        if (version < section.Since) continue;
        AppendWord(bytes, "'" + section.Marker);
        // A replaced body uses the same word syntax. A marker in changes that matches no section
        // written for this version has no effect.
        AppendWords(bytes, changes.contains(section.Marker) ? changes.at(section.Marker) : section.Body, version);
    }
    return bytes;
}

}  // namespace SampleSave
