#include "Engine/Factions/Relations/FactionAttitude.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"

namespace {
constexpr double AgeOfStartingAttitudes = 10000;
}

void FactionAttitude::SetOpinion(float value) {
    static_assert(offsetof(FactionAttitude, TimeOfLastOpinionChange) < 16 && offsetof(FactionAttitude, opinion) < 20);
    opinion = Faction::ClampOpinion(value);
}

void FactionAttitude::SetOpinionAndRecordTimeOfChange(float newOpinion) {
    const float previous = opinion;
    SetOpinion(newOpinion);
    if (opinion != previous) TimeOfLastOpinionChange = Time::Now();
}

double FactionAttitude::GetAge() const {
    return CreatedTime <= 0 ? AgeOfStartingAttitudes : ScenarioNow() - CreatedTime;
}
