/*
 * Works out what a truce costs and carries it out. The paid form moves the credits first and then
 * makes peace through the free form, so both lift bounties alike.
 */
#include "Engine/Factions/TruceHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Math/Maths.h"

namespace TruceHelper {

int CalculateTruceCost(Faction& requestor, const FactionAIBase& factionAI) {
    constexpr int PriceStep = 500;
    constexpr float RichNetWorth = 30'000'000;
    constexpr float PriceForTheRich = 1'000'000;

    Faction& enemy = *factionAI.GetFaction();
    const auto poorerNetWorth = static_cast<float>(std::min(requestor.GetCachedNetWorth(), enemy.GetCachedNetWorth()));
    // The poorer side sets the scale and a bad opinion raises it. With 15,000,000 and an opinion
    // of -0.5 this is 0.5 * 1,000,000 * 1.5 = 750,000, to which the step below is added for
    // 750,500.
    const float price = Clamp01(poorerNetWorth / RichNetWorth) * PriceForTheRich * (1 - enemy.GetOpinion(requestor));
    // Adding a whole step keeps the price at 500 when the rest comes to nothing.
    return PriceStep + Maths::RoundToInt(price, PriceStep);
}

void PlayerMakeTruce(Faction& playerFaction, Ref<Person> playerPilot, Faction& otherFaction) {
    if (playerPilot) BountyHelper::ReleaseBountiesOnPersonPlacedByFaction(*playerPilot, otherFaction);
    Faction::MakePeace(playerFaction, otherFaction);
}

void PlayerMakeTruceWithCreditsExchange(Faction& playerFaction, Ref<Person> playerPilot, Faction& otherFaction,
                                        int costToPlayer) {
    EngineKVO::Instance()->AddCreditsToPlayerFactionWithMsg(-costToPlayer, FactionTransactionType::Tribute,
                                                            otherFaction);
    // The same sum is taken from the player and paid to the other faction, hence the opposite
    // signs.
    otherFaction.ApplyTransaction(costToPlayer, FactionTransactionType::Tribute, playerFaction);
    PlayerMakeTruce(playerFaction, playerPilot, otherFaction);
}

}  // namespace TruceHelper
