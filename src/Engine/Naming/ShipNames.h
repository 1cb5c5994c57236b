#pragma once

#include <map>
#include <set>
#include <string_view>

#include "Common/Enum.h"
#include "Math/Random.h"
#include "Platform/Content/Asset.h"
#include "Platform/Scene/Component.h"

// The standings of the factions that a ship name suits, and below, the kinds of ship; both are flags.
enum class ShipNameNeutraility { None = 0, Neutral = 1, Bad = 2, Good = 4, Any = 7 };
ENUM_FLAGS(ShipNameNeutraility)

enum class ShipNameUsage { None = 0, Unspecified = 1, MilitaryOnly = 2, CivilianOnly = 4, Any = 7 };
ENUM_FLAGS(ShipNameUsage)

struct ShipName {
    int Id = -1;  // kept in saved games
    std::string Name;
    bool Enabled = true;
    ShipNameNeutraility Neutraility = ShipNameNeutraility::Neutral;
    ShipNameUsage Usage = ShipNameUsage::Unspecified;
};

// The pool of ship names. A unique name belongs to one ship at a time and returns to the pool with its id.
class ShipNames : public Component {
    COMPONENT(ShipNames, Component)

public:
    Ref<TextAsset> NamesFile;  // a header, then lines "id,name,enabled,neutrality,usage"

    void Load();
    void Load(std::string_view text);  // throws on an id that is no number or is used twice
    void ClearAndRandomize(RandomGenerator& random);

    std::optional<ShipName> GetAndReserveUniqueShipName(ShipNameNeutraility neutrality, ShipNameUsage usage);
    std::string GetNonUniqueShipName(ShipNameNeutraility neutrality, ShipNameUsage usage) const;  // may be empty
    void ReserveShipName(int id);
    void UnreserveShipName(int id);

    std::string GetShipNameById(int id) const;  // empty for an unknown id
    bool ContainsShipName(std::string_view name) const;
    bool IsReserved(int id) const { return reservedShipNameIds.contains(id); }
    int GetReservedNameCount() const { return static_cast<int>(reservedShipNameIds.size()); }
    int GetFreeNameCount() const { return static_cast<int>(unassignedShipNameIds.size()); }

private:
    std::vector<ShipName> names;
    std::map<int, std::size_t> indexesById;  // enabled names only
    std::vector<int> unassignedShipNameIds;
    std::set<int> reservedShipNameIds;
};
