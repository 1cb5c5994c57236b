/*
 * Sets up two connected sectors and two hostile factions, then offers short ways to launch units
 * and look up their classes.
 */
#include "Support/CombatTest.h"

#include "Engine/Settings/GameplaySettings.h"

CombatTest::CombatTest() {
    // The sectors and factions are built by the member initialisers, so they exist by now.
    Connect(*here, *away);
    blue->SetAsHostileToTwoWay(*red, true);
    Engine().SetActiveSector(here);
}

Unit& CombatTest::Launch(const std::string& kindAndName, Ref<Faction> faction, Vector3 position, float yaw,
                         Ref<Sector> sector) {
    Unit& unit = AddUnit(kindAndName, sector ? *sector : *here, faction, position);
    unit.GetObject().SetLocalEulerAngles({0, yaw, 0});
    return unit;
}

// With a multiplier of 2, a hit of 5 comes to 10.
float CombatTest::Scaled(float damage) { return damage * Settings().gameplaySettings->GlobalDamageMultiplier; }

UnitClass& CombatTest::ClassOf(const std::string& kindAndName) {
    return *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/" + kindAndName);
}

ComponentClass& CombatTest::Equipment(const std::string& kindAndName) {
    return *Content::Require<ComponentClass>("Prefabs/WorldData/ComponentClasses/" + kindAndName);
}
