/*
 * Posts starting bounties for one faction on the board nearest its home. Seed walks the faction's
 * relations, keeps AI factions it dislikes enough and rolls once per eligible pilot. The same
 * chance then shapes the bounty's value, and a cap drawn from net worth decides whether it is
 * posted at all.
 */
#include "Engine/Factions/Bounty/FactionBountySeeder.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Math/Random.h"

namespace FactionBountySeeder {
namespace {

constexpr int MaxBountyItemsOnPilot = 2;
constexpr float GrudgeOpinion = -0.2f;
// Reached when the chance is 0.125 or lower, since the power is 1 / chance.
constexpr float MaxValuePower = 8;
constexpr float MaxShareOfNetWorth = 0.25f;  // per bounty
constexpr float ChanceOfKnownPosition = 0.7f;

// Dislike scales the chance: opinion -0.5 with a clamped product of 0.4 gives 0.2, or 0.1 when a
// faction outside the Empire targets the Empire. A target without type info gives 0.
float GetChancePerPilot(const Faction& faction, const FactionAttitude& attitude, float probabilityMultiplier) {
    const Faction& target = *attitude.TargetFaction;
    const Ref<FactionTypeInfo> targetType = target.GetFactionTypeInfo();
    const float typeChance = targetType ? targetType->ProbabilityOfBountySeededOnPilots : 0;
    const float chance =
        std::abs(attitude.GetOpinion()) *
        Clamp01(typeChance * probabilityMultiplier * GameSettings::Current().BountyProbabilityForEachPilot);
    const bool daresLess = faction.factionType != FactionType::Empire && target.factionType == FactionType::Empire;
    return daresLess ? chance * 0.5f : chance;
}

// The pilot must have a current unit, because its sale cost sets the value. A chance of 0.2 gives
// power 5, so rarer bounties lean further towards the minimum reward.
void SeedOnPilot(Faction& faction, FactionBountyBoard& board, Person& pilot, float chance, float valueCap) {
    const int value =
        GetBountyValue(pilot.GetCurrentUnit()->GetUnitClass()->SaleCost, std::min(1 / chance, MaxValuePower));
    // A pilot in a sector the faction has not discovered never gets a known position; one without
    // a sector still can.
    const bool isInUnknownSector = pilot.GetSector() && !faction.Intel->IsSectorDiscovered(pilot.GetSector());
    const bool knowsPosition = !isInUnknownSector && Random::Chance(ChanceOfKnownPosition);
    // A value at or above the cap is dropped, not lowered. The test comes before rounding.
    if (value >= valueCap) return;

    // The negative time puts the sighting 20 to 300 seconds before the game began.
    BountyHelper::AddBountyWithRounding(faction, board, pilot, value, -Random::Range(20.f, 300.f), knowsPosition);
    if (pilot.GetFaction()->factionType == FactionType::Outlaw)
        ++DebugCounters().Seeding_NumOutlawPilotsSeededWithBounty;
}

}  // namespace

void Seed(Faction& faction, float probabilityMultiplier) {
    const Ref<FactionBountyBoard> board = faction.GetNearestBountyBoardToHomeSector();
    if (!board) return;
    // A net worth of 400000 caps each bounty at 100000. The cap is worked out once and does not
    // shrink as bounties are posted.
    const float valueCap = faction.CalculateNetWorth() * MaxShareOfNetWorth;

    for (const auto& attitude : faction.GetRelations()) {
        const Ref<Faction> target = attitude->TargetFaction;
        // An opinion of exactly -0.2 is still too mild.
        if (!target || !target->IsAIFactionType() || attitude->GetOpinion() >= GrudgeOpinion) continue;

        const float chance = GetChancePerPilot(faction, *attitude, probabilityMultiplier);
        for (const Ref<Person> person : target->GetPeople()) {
            const bool isEligible = person && person->IsPilot() &&
                                    EngineKVO::Instance()->GetBountyCountOnPilot(*person) < MaxBountyItemsOnPilot;
            if (isEligible && Random::Chance(chance)) SeedOnPilot(faction, *board, *person, chance, valueCap);
        }
    }
}

int GetBountyValue(int referenceValue, float randomPower) {
    const GameSettings& settings = GameSettings::Current();
    return RoundToInt(referenceValue * Maths::RandomFloatWithPower(settings.BountyGroupMinRewardMultiplier,
                                                                   settings.BountyGroupMaxRewardMultiplier,
                                                                   randomPower));
}

// Powers from 6 to 8 keep these values near the low end of the reward range.
int GetBountyValueToPlaceOnUnit(const Unit& unit) {
    return GetBountyValue(unit.GetUnitClass()->SaleCost, Random::Range(6.f, MaxValuePower));
}

}  // namespace FactionBountySeeder
