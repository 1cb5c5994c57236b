#pragma once

class Faction;
struct FactionWarDeclaration;

// Weighs a friend's request to join its war.
namespace FactionWarRequestHandler {
bool HandleRequest(Faction& requestor, Faction& requested, const FactionWarDeclaration& warDeclaration);
float GetBaseScore(const Faction& requested);
float GetScoreBasedOnOpposingFaction(Faction& requested, float requestedPower, Faction& opposingFaction);
}  // namespace FactionWarRequestHandler
