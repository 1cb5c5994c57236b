#pragma once

// Recomputes what every job on the boards pays, for testing the job economy.
namespace JobUtils {

void RecalculateAllJobRewards();           // a fresh random profitability for each job
void RecalculateAllJobRewardsLowProfit();  // the least profitable terms for all

}  // namespace JobUtils
