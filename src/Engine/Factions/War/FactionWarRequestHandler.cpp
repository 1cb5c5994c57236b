/*
 * Decides whether a faction accepts a request to join a war. HandleRequest starts from a negative
 * base and adds points for temperament, opinion, the requestor's wealth and the justice of its
 * cause. It then adds a score, often negative, for each opponent it would face, and accepts only
 * if the total is above zero.
 */
#include "Engine/Factions/War/FactionWarRequestHandler.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/War/FactionWarDeclaration.h"
#include "Utils/CollectionExtensions.h"

namespace FactionWarRequestHandler {
namespace {

float GetScoreForRequestorsWealth(Faction& requestor, Faction& requested) {
    // Nothing up to twice the requested faction's worth, then 0.3 per multiple: a ratio of 5 gives
    // 1.5, and 10 or more gives 3.
    const float ratio = requestor.GetRelativeNetWorthTo(requested);
    return ratio > 2 ? 3 * std::min(ratio, 10.f) / 10 : 0;
}

// A faction that declares war because it was attacked is formally the aggressor, but still the wronged side.
bool WasWronged(const Faction& requestor, const FactionWarDeclaration& war) {
    return (war.WarMotivation == FactionWarMotivation::UnderAttack ? war.Aggressor : war.Defender) == requestor;
}

float GetScruples(const Faction& requested, const Faction& opponent) {
    // The virtue test also keeps negative values out of pow, which would return NaN for a
    // fractional exponent.
    const bool isInnocent = opponent.IsCivilian || opponent.Virtue > Faction::HighVirtue;
    return isInnocent && requested.Virtue > 0.05f ? 5 * std::pow(requested.Virtue, 0.8f) : 0;
}

float GetFear(const Faction& requested, float requestedPower, Faction& opponent) {
    const float opposingPower = static_cast<float>(opponent.GetCachedNetWorth());
    // Leaving early here also avoids dividing by zero. With power 25 against 100 and aggression
    // 0.5, the fear is 0.75 * 0.5 * 4 = 1.5.
    if (requested.Aggression >= 1 || opposingPower < 1 || requestedPower >= opposingPower) return 0;
    return (1 - requestedPower / opposingPower) * (1 - requested.Aggression) * 4;
}

}  // namespace

bool HandleRequest(Faction& requestor, Faction& requested, const FactionWarDeclaration& war) {
    if (&requestor == &requested) return false;
    const float opinion = requested.GetOrCreateAttitude(requestor)->GetOpinion();
    const bool askedByBoth = CollectionExtensions::Contains(war.AggressorFactionsRequestedToJoin, Ref(requested)) &&
                             CollectionExtensions::Contains(war.DefenderFactionsRequestedToJoin, Ref(requested));
    // A friend asked by both camps stays out, as does one who dislikes the requestor.
    if (askedByBoth || opinion < 0) return false;

    // With base -10, aggression 0.5, cooperation 0.5 and opinion 0.8, this is -10 + 2.5 + 1 + 3.2
    // = -3.3. The 4 points for a wronged requestor would lift it to 0.7.
    float score =
        GetBaseScore(requested) + 5 * requested.Aggression + 2 * requested.Cooperation + 5 * opinion * opinion;
    score += GetScoreForRequestorsWealth(requestor, requested);
    if (WasWronged(requestor, war)) score += 4;

    const bool forAggressor = war.Aggressor == requestor;
    const float power = static_cast<float>(requested.GetCachedNetWorth());
    score += GetScoreBasedOnOpposingFaction(requested, power, forAggressor ? *war.Defender : *war.Aggressor);
    // Friends already on the opposing side count as well, so the answer depends on who has joined
    // by now.
    for (const Ref<Faction> opponent : forAggressor ? war.DefenderFactionsJoined : war.AggressorFactionsJoined)
        score += GetScoreBasedOnOpposingFaction(requested, power, *opponent);
    return score > 0;
}

float GetBaseScore(const Faction& requested) { return requested.factionType == FactionType::Outlaw ? -11.5f : -10; }

float GetScoreBasedOnOpposingFaction(Faction& requested, float requestedPower, Faction& opposingFaction) {
    if (requestedPower == 0) return 0;
    requested.CreateAttitudeIfNone(opposingFaction);
    if (requested.IsHostileToOrAlwaysHostileTo(opposingFaction)) return 0.1f;
    // Meant to outweigh the other terms, so one ally among the opponents is enough for a refusal.
    if (requested.IsAlliedTo(opposingFaction)) return -1000;

    const float opinion = requested.GetOpinion(opposingFaction);
    // Liking an opponent weighs far more than disliking it: opinion 0.5 costs 2 points, while -0.5
    // adds only 0.04.
    float score = -GetScruples(requested, opposingFaction) - (opinion > 0 ? 4 : 0.08f) * opinion;
    if (FactionExtensions::IsBanditOrOutlaw(requested) && FactionExtensions::IsBanditOrOutlaw(opposingFaction))
        score -= 0.5f;
    return score - GetFear(requested, requestedPower, opposingFaction);
}

}  // namespace FactionWarRequestHandler
