/*
 * Multiplies a price per person by the head count, then scales the result in turn for danger at
 * the destination, for a ship as destination and for luck.
 */
#include "Engine/Passengers/PassengerFareCalculator.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/PassengerFareSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

int PassengerFareCalculator::CalculateFare(Unit& source, Unit& destination, int passengerCount,
                                           const PassengerFareSettings& settings) {
    const std::optional<float> distance = EngineKVO::Instance()->DistanceCalculator->GetDistance(source, destination);
    // An unknown distance is logged but still priced, on the base credits alone.
    if (!distance)
        Log::Warning("Could not determine passenger fare. Could not determine distance from unit {0} to unit {1}",
                     source, destination);

    const float perPerson =
        static_cast<float>(settings.BaseCredits) + distance.value_or(0) * settings.CreditsPerDistUnit;
    float fare = static_cast<float>(passengerCount) * settings.RewardPerPersonMultiplier * perPerson;
    // Security of 0.5 or more gives no danger; 0.2 gives 1 - 0.4 = 0.6, so a bonus multiplier of
    // 0.5 raises the fare by 30 percent.
    const float danger = std::max(0.f, 1 - 2 * destination.GetSector()->SecurityLevel);
    fare += settings.LowSecurityRewardBonusMultiplier * fare * danger;
    if (UnitExtensions::IsShip(destination)) fare *= settings.RewardForShipTargetMultiplier;
    fare *= Maths::RandomFloatWithPower(1, settings.MaxRandomMultiplier, settings.RandomMultiplierPower);
    return Maths::RoundToInt(fare, settings.Rounding);
}
