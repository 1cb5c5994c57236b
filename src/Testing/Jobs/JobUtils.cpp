/*
 * Walks all jobs and sets their reward and profit from a profitability share; the two public
 * functions differ only in the share they supply.
 */
#include "Testing/Jobs/JobUtils.h"

#include <cmath>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Settings/GameSettings.h"
#include "Math/Random.h"

namespace JobUtils {
namespace {

template <class Profitability>
void Recalculate(Profitability profitability) {
    for (const Ref<MissionSpec>& job : EngineKVO::Instance()->GetJobs()) {
        if (!job) continue;
        // Drawn once per job, so that its reward and profit rest on the same share.
        const float share = profitability();
        job->SetRewardCredits(job->CalculateRewardCredits(share));
        job->SetProfitCredits(job->CalculateProfitCredits(share));
    }
}

}  // namespace

void RecalculateAllJobRewards() {
    const float power = GameSettings::Current().missionSettings->MissionProfitabilityPower;
    // A power above 1 favours low shares: with 2, a draw of 0.5 gives 0.25.
    Recalculate([power] { return std::pow(Random::Value(), power); });
}

void RecalculateAllJobRewardsLowProfit() {
    Recalculate([] { return 0.0f; });
}

}  // namespace JobUtils
