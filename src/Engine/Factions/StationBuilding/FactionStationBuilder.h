#pragma once

#include "Engine/WorldPopulation/WorldStationSeeder.h"

class FactionAIBase;

// Asks the placement rules which station an AI faction should have next, and requests that a fleet build it.
class FactionStationBuilder {
public:
    explicit FactionStationBuilder(FactionAIBase& owner);

    Ref<FactionAIBase> GetFactionAI() const { return factionAI; }
    Faction& GetFaction() const;

    void BuildStations();
    std::optional<WorldStationSeeder::StationBuild> GetNextStationBuild(std::optional<int> availableCredits,
                                                                        bool considerShipRatio) const;
    void ValidateNewStationBuild(const UnitClass& unitClass, Sector& sector,
                                 Vector3 sectorPosition) const;  // logs only

    // These place a station at once and free of charge.
    static Ref<Unit> BuildStation(const WorldStationSeeder::StationBuild& stationToBuild, bool cargoLoadout,
                                  bool underConstruction);
    static Ref<Unit> BuildStation(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, Faction& faction,
                                  bool cargoLoadout, bool underConstruction);

private:
    Ref<FactionAIBase> factionAI;
};
