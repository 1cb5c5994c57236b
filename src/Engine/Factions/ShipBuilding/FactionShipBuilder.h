#pragma once

#include <optional>

#include "Common/Factions/FactionStrategy.h"
#include "Engine/Factions/ShipBuilding/FactionAIBuildOrder.h"
#include "Math/Vector.h"

class FactionAIBase;
class FactionShipBuildSettings;
class FactionTypeInfo;
class Sector;

// Buys an AI faction's ships. It picks the class and shipyard that best serve the strategy the faction lacks most,
// and keeps that order until it can be paid or it times out. The new ship is left docked and uncrewed.
class FactionShipBuilder {
public:
    static constexpr double TimeoutBuildSeconds = 5000;

    explicit FactionShipBuilder(FactionAIBase& owner);

    Ref<FactionAIBase> GetFactionAI() const { return factionAI; }
    Faction& GetFaction() const;
    static FactionShipBuildSettings& GetDefaultBuildSettings();

    // True when at least one ship was built.
    bool BuildShips(float rpMultiplier, int buildCap, bool includeUnaffordableFromCredits,
                    bool includeUnaffordableFromRp);
    static bool ShipCountWithinCapacity(const FactionTypeInfo& factionType, int fixedShipCount, int currentShipCount,
                                        int& maxBuildable);

    // What to build
    FactionStrategy GetNextBuildItemStrategy() const;
    float GetShipPreference(UnitClass& unitClass, FactionStrategy desiredStrategy,
                            const FactionShipBuildSettings& settings, float purposeScoreMultiplier = 1,
                            float sizeScoreMultiplier = 1) const;
    bool ShipTraderSellsValidShip(UnitShipTrader& shipTrader) const;

    // Where to build
    void GetShipBuildSectorsNonAlloc(std::vector<Ref<Sector>>& sectors) const;  // appends
    static bool IsValidBuildLocation(Ref<Unit> dock);
    bool IsValidBuildLocationForOurFaction(const Unit& dock) const;
    bool CanBuildAtDockOwnedBy(Ref<Faction> dockFaction) const;

    // What it costs
    int GetCreditsCostOfUnit(Ref<Faction> sellingFaction, const UnitClass& unitClass) const;
    bool IsAffordableFromCredits(int creditsCost) const;
    bool IsAffordable(int creditsCost, int rpCost, int availableRp) const;
    bool IsBuildOrderAffordable(const FactionAIBuildOrder& order, int availableRp) const;

    // The pending order
    const std::optional<FactionAIBuildOrder>& GetNextBuildOrder() const { return nextBuildOrder; }
    bool IsBuilding() const { return nextBuildOrder && nextBuildOrder->unitClass; }
    bool CanBuild(int availableRp) const;
    bool CanBuildNextBuildOrder(int availableRp) const;
    bool IsBuildOrderTimedOut() const;
    Ref<Unit> CreateUnitFromBuildOrder(const FactionAIBuildOrder& order);  // without paying

    // A faction that has just arisen and knows no shipyard in reach that will sell to it brings its first ships with
    // it, bought beyond known space at their list price; they arrive in its home sector. Returns how many came.
    int ArriveWithFirstShips();

private:
    struct ShipBuildLocationItem {
        Ref<Unit> Dock;
        Ref<UnitClass> unitClass;
        float Score = 0;
    };

    bool CanBuildShips(int& maxBuildable) const;
    bool CanBuildAtForeignDock(Faction& dockFaction) const;
    void CacheShipBuildLocationCache();
    bool IsKnownOpenShipyard(Ref<Unit> station) const;
    void CacheShipsSoldAt(Unit& station, float sectorScore);
    std::optional<ShipBuildLocationItem> FindBestShipBuildItem(int availableRp, bool includeUnaffordableFromCredits,
                                                               bool includeUnaffordableFromRp);
    float GetSizePreference(const UnitClass& unitClass) const;
    bool IsBuildOrderValid(const std::optional<FactionAIBuildOrder>& order, int availableRp) const;
    void UpdateNextBuildOrder();
    std::optional<FactionAIBuildOrder> MakeNextBuildOrder() const;
    void ExecuteBuildOrder();
    void ApplyBuildOrderTransaction(const FactionAIBuildOrder& order);
    Ref<UnitClass> ChooseShipClassToBringAlong(FactionStrategy desired) const;
    Vector3 GetFirstShipsGatheringPosition(Sector& home) const;

    Ref<FactionAIBase> factionAI;
    std::optional<ShipBuildLocationItem> bestBuildItem;  // the last search's result
    std::optional<FactionAIBuildOrder> nextBuildOrder;
    std::vector<ShipBuildLocationItem> shipBuildLocationCache;
    float lastCachedShipBuildLocationTime = 0;
};
