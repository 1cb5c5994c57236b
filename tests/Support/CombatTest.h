#pragma once

#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

// Two joined sectors, of which `here` is active, and two factions at war. Neither faction has an AI.
class CombatTest : public GameTest {
protected:
    CombatTest();

    // By its path below the unit templates, such as "Ships/HornetA"; in `here` unless a sector is given.
    Unit& Launch(const std::string& kindAndName, Ref<Faction> faction, Vector3 position = {}, float yaw = 0,
                 Ref<Sector> sector = {});

    static UnitClass& ClassOf(const std::string& kindAndName);
    static ComponentClass& Equipment(const std::string& kindAndName);

    template <class T>
    static T& Installed(const Unit& unit, const std::string& bay) {
        return *unit.GetComponents()->GetBayByName(bay)->GetInstalledComponent().As<T>();
    }
    // Whether or not it fits the bay, and fully charged.
    template <class T>
    static T& Fit(const Unit& unit, const std::string& bay, const std::string& equipment) {
        unit.GetComponents()->GetBayByName(bay)->InstallComponent(Equipment(equipment))->RechargeFull();
        return Installed<T>(unit, bay);
    }

    // What a hit comes to after the global damage multiplier, and the sum of such hits on a unit.
    static float Scaled(float damage);
    static float DamageTaken(const Unit& unit) { return unit.GetDestructable()->GetTotalDamageReceived(); }
    int CountProjectiles() const { return here->GetCountOfUnitType(UnitType::Projectile); }

    const Ref<Sector> here = AddSector("Here");
    const Ref<Sector> away = AddSector("Away");
    const Ref<Faction> blue = AddFaction(FactionType::None, "Blue");
    const Ref<Faction> red = AddFaction(FactionType::None, "Red");
};
