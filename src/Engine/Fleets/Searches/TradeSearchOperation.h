#pragma once

#include "Common/Units/ShipHullType.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"

class ActiveAutonomousTradeOrder;
class EngineEconomySettings;
class Faction;
class Fleet;
class Sector;
class Unit;

// What a search for a trade may leave out of its reckoning.
struct TradeSearchOptions {
    bool IgnoreDistanceCost = false;
    bool IgnoreProfitability = false;  // every cargo counts as worth the same
};

struct TradeSearchFleetStats {
    float FleetTotalCargoSpace = 0;
    float FleetFreeCargoSpace = 0;
    float DistanceScorePerMetre = 0;  // negative

    static TradeSearchFleetStats Create(Fleet& fleet);
};

// A load for sale, and the limits within which a buyer is wanted.
struct SellLocationQuery {
    Ref<Faction> faction;
    Ref<Sector> HomeSector;
    Ref<Sector> CurrentSector;
    Vector3 CurrentSectorPosition;
    int MaxJumpDist = -1;  // from home; negative for no limit
    float DistanceScorePerMetre = 0;
    Ref<CargoClass> cargoClass;
    int Quantity = 0;
    float MinPriceMultiplier = 0;
    Ref<CargoTrader> BuyLocation;         // never chosen
    std::vector<ShipHullType> HullTypes;  // that the buyer's hangar must take
    TradeSearchOptions Options;

    // For cargo that a fleet has aboard, where it is now.
    static SellLocationQuery ForFleet(Fleet& fleet, int maxJumpDist, CargoClass& cargoClass, int quantity,
                                      float minPriceMultiplier);
};

struct SellLocationOffer {
    Ref<CargoTrader> Trader;
    float PriceMultiplier = 0;
    float Score = 0;
    int MaxBuyable = 0;
};

struct TradeSearchOperationItem {
    Ref<CargoTrader> BuyLocation;
    Ref<CargoClass> cargoClass;
};

// Finds a fleet's best trade route by scoring everything that it could buy against the best buyer for it. A faction's
// fleets take turns, so that each sees what the others have already claimed.
class TradeSearchOperation : public CandidateListSearch<TradeSearchOperationItem> {
public:
    TradeSearchOptions Options;
    std::optional<TradeSearchFleetStats> FleetStats;  // taken from the fleet when not given

    void InitialiseAndStartSearch(ActiveAutonomousTradeOrder& objective);
    void ProcessUntilCompletion() override;  // cannot wait for its turn, and so does not
    std::shared_ptr<AITradeRoute> GetResult() const { return hasFinished ? bestRoute : nullptr; }

    static std::optional<SellLocationOffer> GetBestSellLocation(const SellLocationQuery& query);
    // What a unit of cargo seems to be worth to a faction: the worse its judgement, the nearer to 100.
    static float GetObscuredPrice(const EngineEconomySettings& settings, const CargoClass& cargoClass,
                                  float tradeEfficiency);
    static int GetMaxPurchasable(const CargoClass& cargoClass, int quantityAvailable, float fleetCargoSpace);
    static bool CanAllGroupUnitsDockAtUnitIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes, Unit& unit);
    static bool CanAllGroupUnitsDockAtUnit(const std::vector<ShipHullType>& hullTypes, Unit& unit);

private:
    float GetItemsPerSecond() const override;
    void ProcessNextItem() override;
    bool TryGetTradeNetworkLock();
    void PopulateSearchItems();
    bool CanTradeCargoClass(CargoClass& cargoClass) const;
    void ScoreCandidate(CargoTrader& seller, CargoClass& cargoClass);
    int GetUnclaimedStock(CargoTrader& seller, CargoClass& cargoClass) const;
    float GetPerceivedCost(CargoTrader& seller, const CargoClass& cargoClass, float multiplier, int quantity,
                           int available) const;

    Ref<ActiveAutonomousTradeOrder> tradeObjective;
    Ref<Fleet> fleet;
    Ref<Faction> ourFaction;
    Ref<Sector> homeSector;
    bool hasObtainedTradeLock = true;
    std::shared_ptr<AITradeRoute> bestRoute;
};
