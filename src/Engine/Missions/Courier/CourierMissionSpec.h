/*
 * Holds the terms of one courier job, from which its validity, pay, brief and finally a
 * CourierMission are derived.
 */
#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Missions/MissionSpec.h"

// A courier job on the board: carry a load from this station to another.
class CourierMissionSpec : public MissionSpec {
    COMPONENT(CourierMissionSpec, MissionSpec)

public:
    // Its load drives the pay as well as the free space asked for in the brief.
    CargoBayItem CargoItem;
    Ref<Unit> DestinationUnit;
    Ref<Unit> PickupUnit;  // the offering station

    JobType GetJobType() const override { return JobType::Courier; }
    bool IsValid() const override;
    // Profit and reward are the same figure, as no cost to the player is deducted. Both go through
    // CalculateReward, so a change there alters both.
    int CalculateProfitCredits(float profitability) const override { return CalculateReward(profitability); }
    int CalculateRewardCredits(float profitability) const override { return CalculateReward(profitability); }
    std::string CalculateBrief() const override;
    std::string CalculateMissionSpecTitle() const override { return "Courier Needed"; }
    void OnDisplayedToPlayer() override;
    int CalculateReward(float profitability) const;
    int CalculateJumpDist() const;  // -1 when either end is missing

protected:
    Ref<Mission> createMission() override;

private:
    // The Append helpers add to the end of the text and may leave it untouched, except for this
    // one, which always adds its sentence.
    void AppendRequiredFreeCargoSpace(std::string& text) const;
    void AppendCurrentShipFreeCargoSpace(std::string& text, float requiredSpace) const;
    void AppendHostileTargetWarning(std::string& text) const;
    void ProvideIntel() const;
};
