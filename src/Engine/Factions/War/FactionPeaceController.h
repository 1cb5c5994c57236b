#pragma once

#include <memory>
#include <string>

class Faction;
class FactionAIBase;
class FactionAttitude;
class PlayerActiveMessage;

// Ends a hostility whose time has run out, and tells the player when both sides are known.
namespace FactionPeaceController {
void EnforcePeace(FactionAIBase& factionAI, FactionAttitude& attitude);
float GetOpinionChangeOnMakePeace(const Faction& faction);
bool ShouldShowPlayerNotificationForNpcPeace(Faction& faction1, Faction& faction2);
std::shared_ptr<PlayerActiveMessage> GenerateForPeaceDeclaredBetweenNpcs(const Faction& faction1,
                                                                         const Faction& faction2);
std::string GenerateMessageTextForPeaceDeclaredBetweenNpcs(const Faction& faction1, const Faction& faction2);
}  // namespace FactionPeaceController
