#pragma once

#include <vector>

#include "Common/Units/DamageDirectType.h"
#include "Platform/Scene/Ref.h"

class AnimatedUnitExplosion;
class Faction;
class Person;
class Unit;
class UnitClass;

// The victims are recorded as they die, since the clean-up that follows takes their ids and factions away.
struct KilledUnit {
    int UnitId = -1;
    Ref<UnitClass> unitClass;
    Ref<Faction> faction;
    Ref<Unit> unit;
};

struct KilledPerson {
    int PersonId = -1;
    Ref<Person> person;
    Ref<Faction> faction;
};

// Everything that one kill destroyed: the struck unit first, then what was docked in it, and all aboard.
struct KillData {
    Ref<Faction> KillerFaction;
    Ref<Unit> KillerUnit;
    DamageDirectType damageDirectType = DamageDirectType::Direct;
    std::vector<KilledUnit> KilledUnits;
    std::vector<KilledPerson> KilledPeople;
};

namespace KilledUnitHandler {

// Tells the factions concerned, about every unit before any person.
void Handle(const KillData& killData);

}  // namespace KilledUnitHandler
