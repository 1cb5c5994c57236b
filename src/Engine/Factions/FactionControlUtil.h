#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class Fleet;
class FleetOrder;

// Moves the player from one faction to another, and hands factions between the player and their own AI. The empire
// and bandit starts of a sandbox game use it to make the player the ruler of an existing faction.
namespace FactionControlUtil {

// Makes the faction the player's and sets it up for player control; nothing without a player faction. The faction
// must exist and must not be the player's already.
void SwitchLocalPlayerFactionTo(Faction& faction);
// The same, then the old faction and its people are destroyed; its units are left without an owner.
void SwitchLocalPlayerFactionToAndDestroyExisting(Faction& faction);
// The same, then the old faction goes on under an AI of its own.
void SwitchLocalPlayerFactionToAndAutomateExisting(Faction& faction);
// A generic AI, a new name and the AI's set-up.
void AutomateFaction(Faction& faction);
// Gives the player a fresh faction made from the template and hands the old one, if any, to an AI.
void LeaveCurrentPlayerFactionAndAutomate(Ref<Faction>& oldPlayerFaction, Ref<Faction>& newPlayerFaction);

// The steps of the above
void SetupFactionForPlayerControl(Faction& faction);
void SetupFleetForPlayerControl(Fleet& fleet);
void SetupOrderForPlayer(FleetOrder& queuedOrder);  // never times out; done means gone
void SetupFactionForAIControl(Faction& faction);
void SetupOrderForAI(FleetOrder& queuedOrder, float elapsedTime);  // seconds it has run already

constexpr float PlayerControlGreed = 0.5f;
constexpr float PlayerControlAggression = 0.5f;
constexpr int NewPlayerFactionCredits = 30000;

}  // namespace FactionControlUtil
