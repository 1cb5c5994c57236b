#pragma once

#include "Common/Factions/Neutrality.h"
#include "Platform/Scene/Ref.h"

class Faction;

// How one faction stands towards another and what it thinks of it. The other's view is a separate attitude.
class FactionAttitude {
    // A large universe holds a million attitudes, and the drift of opinions reads them all in turn, a thousand a frame
    // in hypersleep, most only to find that the opinion changed lately. The target, the time of that change, the stance
    // and the opinion come first, in 20 bytes, so that the drift reads one line of an attitude where, with the time
    // after the two scenario times, it read two for half of them.
public:
    Ref<Faction> TargetFaction;
    float TimeOfLastOpinionChange = 0;  // engine time

private:
    // Written only through Faction::SetAttitudeNeutrality, which keeps the faction's table of stances alike.
    friend class Faction;
    Neutrality neutrality = Neutrality::Neutral;
    float opinion = 0;

public:
    bool PermanentPeace = false;            // damage from the target never leads to war
    bool RestrictHostilityTimeout = false;  // permanent war
    double HostilityEndTime = 0;            // scenario time
    double CreatedTime = -1;                // scenario time

    Neutrality GetNeutrality() const { return neutrality; }  // changed by the faction that holds it
    bool IsHostile() const { return neutrality == Neutrality::Hostile; }
    float GetOpinion() const { return opinion; }
    void SetOpinion(float value);  // clamped to -1..1
    void SetOpinionAndRecordTimeOfChange(float newOpinion);
    double GetAge() const;  // attitudes from the start of the game count as old
};
