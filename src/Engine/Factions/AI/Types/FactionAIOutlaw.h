#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/Types/OutlawRaidTargetsSearch.h"
#include "Engine/Factions/AI/Types/OutlawTraderHeatmapSearch.h"

// Runs outlaws, who lurk where rich traders pass and raid the laden ships that they can beat.
class FactionAIOutlaw : public FactionAIBase {
    COMPONENT(FactionAIOutlaw, FactionAIBase)

public:
    static constexpr float RaidTargetsTimeInterval = 4;  // seconds between searches

    FactionAIType GetAIType() const override { return FactionAIType::Outlaw; }
    using FactionAIBase::AssignOrdersToIdleFleet;
    void AssignOrdersToIdleFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit) override;
    void OrderPatrol(Fleet& fleet) override;
    void UpdateLight() override;
    float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const override;
    bool WillSellIntelTo(Ref<Faction> otherFaction) const override;
    bool CanMergeFleetsWithDifferentCloakCapabilities() const override { return true; }
    float GetStationTypeBuildPriority(const UnitClass& unitClass) const override;
    int GetPreferredCountOfUnitClass(const UnitClass& unitClass) const override;
    std::optional<Vector3> GetBestHomeSectorPosition(Sector& homeSector) override;
    float GetStationScoreAsFleetHomeBase(Unit& station, Ref<Fleet> fleet, float maxRandomness) override;

    void StartRaidTargetsSearch(Fleet& fleet);
    static bool CanOrderOurFleetToAttack(const Fleet& ourFleet);
    // A unit that is passed over is left in peace for a while.
    bool TryConsiderUnitForAttack(Unit& detected);

protected:
    void OnWorldInitExtra() override;
    float GetNextDueTime() const override;

private:
    void TryStartRaidTargetsSearch();
    void UpdateRaidTargetsSearch();
    bool ShouldRaid(const OutlawRaidTargetsSearch& search) const;
    void OnPickedRandomUnitToKill(Unit& target, Fleet& fleet);
    bool TryOrderFleetToTraderHeatmapTarget(Fleet& fleet);
    void UpdateTraderHeatmapSearch();
    void OrderFleetToLurk(Fleet& fleet, const TraderHeatmapTarget& place);
    void OrderPatrolInternal(Fleet& fleet);

    std::optional<OutlawRaidTargetsSearch> raidTargetsSearch;
    std::optional<OutlawTraderHeatmapSearch> traderHeatmapSearch;
    std::map<int, float> alreadyScannedUnits;  // by unit id, the engine time until which it is ignored
    float nextLookForRaidTargetsTime = 0;
};
