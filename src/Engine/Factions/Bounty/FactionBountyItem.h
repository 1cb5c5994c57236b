#pragma once

#include <optional>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Faction;
class Person;
class Sector;
class Unit;

// One faction's price on one person's head. Its board and the engine's register share the item.
class FactionBountyItem {
public:
    Ref<Faction> Source;
    Ref<Person> person;
    int Bounty = 0;  // 0 once granted or paid off
    Ref<Sector> LastKnownSector;
    std::optional<Vector3> LastKnownSectorPosition;
    Ref<Unit> LastKnownPilottedShip;
    std::optional<double> TimeOfLastSighting;  // scenario time; negative before the game began

    bool IsValid() const;
    void UpdateLastKnownPosition(Ref<Sector> sector, std::optional<Vector3> position);
    void UpdateLastKnownPilottedShipAndPosition(Ref<Unit> unit);
};
