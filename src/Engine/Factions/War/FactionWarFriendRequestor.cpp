/*
 * Picks the friends to ask for help from a faction's relations. Each relation is filtered, then
 * scored with a random draw, and the survivors are sorted and cut to the allowed number. Because
 * of the draw, two calls with the same input can give different lists.
 */
#include "Engine/Factions/War/FactionWarFriendRequestor.h"

#include <algorithm>

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/War/FactionWarDeclarationSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Math/Random.h"

namespace FactionWarFriendRequestor {

std::vector<Ref<Faction>> MakeRequests(Faction& faction, const FactionWarDeclaration& warDeclaration) {
    const FactionWarDeclarationSettings& settings = *Faction::GetFactionSettings().factionWarDeclarationSettings;

    std::vector<ScoredFaction> candidates;
    for (const auto& relation : faction.GetRelations()) {
        const Ref<Faction> target = relation->TargetFaction;
        // The two main sides cannot be asked to join their own war. Skipping null targets also
        // matters to ScoreRequest, which dereferences the target.
        if (!target || target == warDeclaration.Aggressor || target == warDeclaration.Defender) continue;
        // The relationship must be strictly older than the minimum, and neither side may be
        // hostile to the other.
        if (relation->GetAge() <= settings.MinFactionRelationshipAgeToJoinWar ||
            Faction::IsEitherFactionHostileTo(faction, target))
            continue;
        if (const auto scored = ScoreRequest(faction, *relation, settings)) candidates.push_back(*scored);
    }
    std::ranges::stable_sort(candidates, std::greater(), &ScoredFaction::Score);

    std::vector<Ref<Faction>> friends;
    for (const ScoredFaction& candidate : candidates)
        if (std::ssize(friends) < settings.MaxFriendsAskedToJoinWar) friends.push_back(candidate.faction);
    return friends;
}

std::optional<ScoredFaction> ScoreRequest(const Faction& faction, const FactionAttitude& relation,
                                          const FactionWarDeclarationSettings& settings) {
    if (relation.GetOpinion() <= settings.RequestFriendMinOpinion) return std::nullopt;
    // The score is also the chance of being asked. For a trader with opinion 0.2, a factor of 5
    // and cooperation 0.5, it is 0.2 * 5 * 0.6 * 0.5 = 0.3.
    const float score = relation.GetOpinion() * settings.RequestFriendRelationshipFactor *
                        GetScoreFromFactionType(relation.TargetFaction->factionType) * faction.Cooperation;
    if (!Random::Chance(score)) return std::nullopt;
    return ScoredFaction{score, relation.TargetFaction};
}

float GetScoreFromFactionType(FactionType factionType) {
    switch (factionType) {
        case FactionType::Empire: return 1.2f;
        case FactionType::Trader:
        case FactionType::Miner: return 0.6f;
        case FactionType::PassengerTransport:
        case FactionType::Explorer:
        case FactionType::Bar: return 0.1f;
        default: return 1;
    }
}

}  // namespace FactionWarFriendRequestor
