#pragma once

#include "Common/Factions/Neutrality.h"
#include "Platform/Scene/Ref.h"

class Faction;

// How one faction stands towards another and what it thinks of it. The other's view is a separate attitude.
class FactionAttitude {
public:
    Ref<Faction> TargetFaction;
    bool PermanentPeace = false;            // damage from the target never leads to war
    bool RestrictHostilityTimeout = false;  // permanent war
    double HostilityEndTime = 0;            // scenario time
    double CreatedTime = -1;                // scenario time
    float TimeOfLastOpinionChange = 0;      // engine time

    Neutrality GetNeutrality() const { return neutrality; }  // changed by the faction that holds it
    bool IsHostile() const { return neutrality == Neutrality::Hostile; }
    float GetOpinion() const { return opinion; }
    void SetOpinion(float value);  // clamped to -1..1
    void SetOpinionAndRecordTimeOfChange(float newOpinion);
    double GetAge() const;  // attitudes from the start of the game count as old

private:
    // Written only through Faction::SetAttitudeNeutrality, which keeps the faction's table of stances alike.
    friend class Faction;
    Neutrality neutrality = Neutrality::Neutral;
    float opinion = 0;
};
