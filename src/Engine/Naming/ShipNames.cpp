/*
 * Reads ship names from comma-separated text and hands them out, either reserved for one ship or
 * free to repeat. Loading fills the list of names, an index from id to list position and a pool of
 * free ids. Reserving takes an id out of the pool into the reserved set, and unreserving moves it
 * back. A disabled name stays in the list but gets no index and no place in the pool, so it can't
 * be handed out as a unique name.
 */
#include "Engine/Naming/ShipNames.h"

#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

// A line without exactly five fields, such as a blank one or a name with a comma in it, gives
// nothing; a bad id throws instead.
std::optional<ShipName> ParseShipName(const std::string& line) {
    const std::vector<std::string> fields = Strings::Split(line, ',');
    if (fields.size() != 5) return std::nullopt;
    const std::optional<int> id = Strings::ParseInt(fields[0]);
    if (!id) throw std::runtime_error("A ship name has no valid id: " + line);
    return ShipName{
        .Id = *id,
        .Name = fields[1],
        .Enabled = !Strings::EqualsIgnoreCase(Strings::Trim(fields[2]), "False"),
        .Neutraility = static_cast<ShipNameNeutraility>(Strings::ParseInt(fields[3]).value_or(1)),
        .Usage = static_cast<ShipNameUsage>(Strings::ParseInt(fields[4]).value_or(1)),
    };
}

// One shared flag is enough: a name with 6 (Bad and Good) suits Good but not Neutral.
bool Suits(const ShipName& name, ShipNameNeutraility neutrality, ShipNameUsage usage) {
    return HasAny(name.Neutraility, neutrality) && HasAny(name.Usage, usage);
}

}  // namespace

DESCRIBE(ShipNames) { schema.Fields(FIELD(NamesFile)); }

void ShipNames::Load() { Load(NamesFile ? NamesFile->GetText() : ""); }

void ShipNames::Load(std::string_view text) {
    names.clear();
    indexesById.clear();
    unassignedShipNameIds.clear();
    const std::vector<std::string> lines = Strings::Lines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::optional<ShipName> name = ParseShipName(lines[i]);
        if (!name) {
            Log::Warning("Skipping ship name: {0}", lines[i]);
            continue;
        }
        if (name->Enabled) {
            // The index is the place the name is about to take, so this must run before the
            // push_back below.
            if (!indexesById.try_emplace(name->Id, names.size()).second)
                throw std::runtime_error(Format("Two ship names have the id {0}", name->Id));
            unassignedShipNameIds.push_back(name->Id);
        }
        names.push_back(*name);
    }
}

void ShipNames::ClearAndRandomize(RandomGenerator& random) {
    CollectionExtensions::Shuffle(unassignedShipNameIds, random);
    reservedShipNameIds.clear();
}

std::optional<ShipName> ShipNames::GetAndReserveUniqueShipName(ShipNameNeutraility neutrality, ShipNameUsage usage) {
    // The search runs from the back, so an id that was just returned is tried first.
    for (auto id = unassignedShipNameIds.rbegin(); id != unassignedShipNameIds.rend(); ++id) {
        const auto index = indexesById.find(*id);
        if (index == indexesById.end() || !Suits(names[index->second], neutrality, usage)) continue;
        reservedShipNameIds.insert(*id);
        // base() points one past the reverse iterator's element, hence the step with next. The
        // erase ends the use of id, while index points into the map and stays valid.
        unassignedShipNameIds.erase(std::next(id).base());
        return names[index->second];
    }
    return std::nullopt;
}

std::string ShipNames::GetNonUniqueShipName(ShipNameNeutraility neutrality, ShipNameUsage usage) const {
    if (names.empty()) return {};
    // A random start with wrap-around visits each name once: with 5 names and start 3 the order is
    // 3, 4, 0, 1, 2.
    const std::size_t start = Random::Range(0, static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ShipName& name = names[(start + i) % names.size()];
        if (Suits(name, neutrality, usage)) return name.Name;
    }
    return {};
}

void ShipNames::ReserveShipName(int id) {
    if (reservedShipNameIds.insert(id).second) std::erase(unassignedShipNameIds, id);
}

void ShipNames::UnreserveShipName(int id) {
    // Only an id that was reserved goes back, so a second call can't add it to the pool twice.
    if (id >= 0 && id < std::ssize(names) && reservedShipNameIds.erase(id) > 0) unassignedShipNameIds.push_back(id);
}

std::string ShipNames::GetShipNameById(int id) const {
    const auto index = indexesById.find(id);
    return index == indexesById.end() ? "" : names[index->second].Name;
}

bool ShipNames::ContainsShipName(std::string_view name) const {
    return std::ranges::any_of(names,
                               [&](const ShipName& known) { return Strings::EqualsIgnoreCase(known.Name, name); });
}
