#pragma once

#include <optional>

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/War/FactionWarDeclaration.h"

class FactionAttitude;
class FactionWarDeclarationSettings;

// Chooses the friends that a faction asks to join its war.
namespace FactionWarFriendRequestor {
struct ScoredFaction {
    float Score = 0;
    Ref<Faction> faction;
};

std::vector<Ref<Faction>> MakeRequests(Faction& faction, const FactionWarDeclaration& warDeclaration);  // best first
std::optional<ScoredFaction> ScoreRequest(const Faction& faction, const FactionAttitude& relation,
                                          const FactionWarDeclarationSettings& settings);
float GetScoreFromFactionType(FactionType factionType);
}  // namespace FactionWarFriendRequestor
