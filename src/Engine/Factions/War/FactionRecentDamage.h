#pragma once

#include <algorithm>

#include "Platform/Scene/Ref.h"

class Faction;

// The harm a faction has lately taken from one other faction.
class FactionRecentDamage {
public:
    Ref<Faction> TargetFaction;
    float TimeOfLastDamageReceived = 0;              // engine time
    float LastAttackOpinionChangeRecentAttacks = 0;  // the damage at the last check; only growth beyond it counts

    float GetRecentDamageReceived() const { return recentDamageReceived; }
    void SetRecentDamageReceived(float value) { recentDamageReceived = std::max(0.f, value); }
    void AddToRecentDamageReceived(float damage) { SetRecentDamageReceived(recentDamageReceived + damage); }

private:
    float recentDamageReceived = 0;
};
