#pragma once

class Faction;
class FactionAIBase;
class Fleet;
class Unit;

// Judges whether an AI fleet is too badly hurt to stay out, and sends it home to be mended.
namespace FactionAIRepairer {
bool EvaluateFleetNeedsRepair(Faction& faction, Fleet& fleet);
bool RepairFleet(Fleet& fleet, FactionAIBase& factionAI, bool forceWaitForRepair);  // false without a home base
float GetTotalNormalizedUnitDamage(Unit& unit);
bool HasEnoughCreditsToAttemptRepairs(Faction& faction);

// Each queues one order without starting it.
void OrderReturnToBase(Fleet& fleet);
void OrderRepair(Fleet& fleet);
void OrderWaitForAutoRepair(Fleet& fleet);
}  // namespace FactionAIRepairer
