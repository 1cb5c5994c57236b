#pragma once

#include <optional>

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Faction;
class ModdedUnitSeederSettings;
class Sector;
class Unit;
class UnitClass;

// The harder universe: bandit factions become rich, the major ones gain shipyards and outposts around their home,
// fleets and weapons platforms guard their stations, and all their units are refitted.
class SuperchargedBanditsSeeder : public Component, public ISeedingLayer {
    COMPONENT(SuperchargedBanditsSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    void SuperchargeBanditFaction(Faction& faction);
    static bool GetFactionHomeSectorPosition(const Faction& faction, Vector3& position);
    static bool TryGetRandomPositionOutsideSectorBounds(const Sector& sector, Vector3& position);
    static Ref<Unit> TryBuildStationAtSafePosition(Faction& faction, Sector& sector, Vector3 homeSectorPosition,
                                                   Ref<UnitClass> unitClass);
    static Ref<Unit> BuildStation(Faction& faction, Ref<UnitClass> unitClass, Sector& sector, Vector3 position);
    static void CreateNewFleets(Faction& faction, const std::vector<Ref<Unit>>& stations);

private:
    Ref<ModdedUnitSeederSettings> ModdedUnitSettings;
};

// Loads every ship of a new universe with the ammunition its launchers use.
class CreateShipEquipmentSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateShipEquipmentSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};
