#pragma once

#include "Common/Factions/FactionStrategy.h"
#include "Common/Factions/FactionType.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Faction;
class FactionShipBuildSettings;
class FactionShipBuilder;
class Sector;
class Unit;
class UnitClass;

// How much of their resource points the factions of a new universe spend on ships at the start.
class CreateShipsSeederSettings : public Component {
    COMPONENT(CreateShipsSeederSettings, Component)

public:
    float BanditsRpUsedOnNewGamePower = 2;
    float FactionsMinRpUsedOnNewGame = 0.2f;  // share of spare RP per pick
    float FactionsMaxRpUsedOnNewGame = 0.6f;
    float FactionsRpUsedOnNewGamePower = 2;
    bool SeedOnlyAvailableShips = false;  // only what the station's ship trader sells
};

// Gives every AI faction that builds ships its starting fleet, bought from its credits at places where it could
// build them: near a station that sells ships or, failing that, in its home sector.
class CreateShipsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateShipsSeeder, Component)

public:
    struct SeedBuildLocation {
        Ref<Unit> unit;
        Ref<Sector> sector;
        Vector3 SectorPosition;
        float Preference = 0;
    };
    struct ShipBuildLocationItem {
        Ref<UnitClass> unitClass;
        Ref<Unit> Dock;
        float Weight = 0;
        Ref<Sector> sector;
        Vector3 SectorPosition;
    };
    struct SeedFactionItem {
        Ref<Faction> faction;
        std::vector<ShipBuildLocationItem> BuildLocationItems;
    };

    bool DockShipsInHangar = false;
    Ref<CreateShipsSeederSettings> Settings;
    std::vector<FactionType> SpecificFactionTypes;
    std::vector<FactionType> ExcludeSpecificFactionTypes;
    bool AddShipEquipment = true;  // ammunition for projectile turrets

    void SeedLayer(WorldBase& world) override;
    std::vector<SeedFactionItem> GetFactionsToSeedWithBuildLocations(WorldBase& world);
    static std::vector<SeedBuildLocation> GetShipBuildLocationCache(Faction& faction, FactionShipBuilder& shipBuilder,
                                                                    const FactionShipBuildSettings& buildSettings);
    static void RescoreBuildLocationItems(FactionShipBuilder& shipBuilder, FactionStrategy desiredStrategy,
                                          std::vector<ShipBuildLocationItem>& items, float randomMultiplier,
                                          float purposeScoreMultiplier, float sizeScoreMultiplier);
    float GetRpMultiplier(Faction& faction) const;
    bool BuildShips(FactionShipBuilder& shipBuilder, std::vector<ShipBuildLocationItem>& items, float rpMultiplier);
    void BuildShipsForFixedCountFactions(FactionShipBuilder& shipBuilder, std::vector<ShipBuildLocationItem>& items);
    Ref<Unit> CreateUnit(const ShipBuildLocationItem& item, Faction& faction);

    static void AddUnitEquipment(Unit& unit, float minCargoLoadoutMultiplier, float maxCargoLoadoutMultiplier,
                                 float cargoLoadoutPower, float maxEquipmentUsage);
    static void PositionSeedUnitRandomlyAroundDock(Unit& spawnDock, Unit& unit);
    static void ImproveFixedShipFactionRelationsWithDockFaction(Faction& newFaction, Ref<Unit> dock);
    static FactionShipBuildSettings& DefaultBuildSettings();
};
