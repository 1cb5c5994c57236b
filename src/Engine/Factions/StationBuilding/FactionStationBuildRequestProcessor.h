#pragma once

#include <deque>
#include <optional>

#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class FactionAIBase;
class Fleet;
class Sector;
class UnitClass;

// A station that a faction's AI wants built: its class, where, and since when.
struct FactionAIBuildStationRequest {
    Ref<UnitClass> unitClass;
    Ref<Sector> sector;
    Vector3 SectorPosition;
    double RequestTime = 0;  // scenario time
    // A request that comes round again finds its site as it left it unless something has come in the way since.
    BuildStationValidator::ClearSite clearSite;
};

// A faction's short queue of stations to build, at most one per purpose. For each in turn it finds the fleet best
// suited, one fleet per tick, and sends it to the site with the station's price.
class alignas(64) FactionStationBuildRequestProcessor {
public:
    static constexpr int MaxConcurrentBuildStationRequestsHardLimit = 3;
    static constexpr float BuildStationOrderPriority = 0.6f;
    static constexpr float CombatRatingRequiredForSectorControl = 10;
    static constexpr float CombatRatingRequiredForMajorStation = 8;
    static constexpr float CombatRatingRequiredForGeneralStation = 5;
    static constexpr float CombatRatingRequiredForMinorStation = 2;

    explicit FactionStationBuildRequestProcessor(FactionAIBase& owner);

    bool RequestToBuildNewStation(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition);
    bool CanRequestToBuildNewStations() const;
    int GetMaxConcurrentBuildStationRequests() const;
    void ClearRequests();
    void Tick();
    bool IsSearchingForFleet() const { return currentFleetSearch.has_value(); }
    bool HasWork() const { return currentFleetSearch || !buildStationRequests.empty(); }  // Tick works frame by frame

    static bool CanOrderFleetToBuildStationConsideringCurrentOrders(const Fleet& fleet);
    static float GetFleetCombatRatingRequiredToBuildStation(const UnitClass& unitClass);

private:
    // What scoring a fleet reads comes first, the request's class and sector included, so that it fills the first
    // line; the site's record and the flag of the search's optional fill the second, with the owner's reference.
    struct RequestFleetSearch {
        size_t CurrentProcessFleetIndex = 0;
        Ref<Fleet> BestFleet;
        float BestScore = 0;
        FactionAIBuildStationRequest BuildStationRequest;
    };

    void ProcessQueue();
    bool IsStillWanted(const UnitClass& unitClass) const;
    void ProcessFleetSearch();
    static std::optional<float> ScoreFleetAsBuilder(Fleet& fleet, const FactionAIBuildStationRequest& request);
    void OnFleetSearchFinished(const RequestFleetSearch& search);
    void OrderFleetToBuildStation(Fleet& fleet, const FactionAIBuildStationRequest& request);

    // A large universe has a hundred factions searching at once, each ticked every frame and read by nothing else
    // in between, so every line that a tick reads is a wait on memory: the search and the owner come first, in two
    // lines of their own.
    std::optional<RequestFleetSearch> currentFleetSearch;
    Ref<FactionAIBase> factionAI;
    std::deque<FactionAIBuildStationRequest> buildStationRequests;
};
