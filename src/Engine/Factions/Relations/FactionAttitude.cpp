/*
 * Keeps an attitude's opinion in step with the copy filed by its faction, and hands out attitudes
 * from shared blocks.
 */
#include "Engine/Factions/Relations/FactionAttitude.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"

namespace {
constexpr double AgeOfStartingAttitudes = 10000;
}

void FactionAttitude::SetOpinion(float value) {
    opinion = Faction::ClampOpinion(value);
    // An attitude not filed must not reach for its owner, which may be gone.
    if (filedPlace >= 0) FactionAttitudeBlocks::OwnerOf(*this)->FileOpinion(filedPlace, opinion);
}

void FactionAttitude::SetOpinionAndRecordTimeOfChange(float newOpinion) {
    const float previous = opinion;
    SetOpinion(newOpinion);
    // Compared after clamping: raising 1 to 1.5 changes nothing and keeps the old time.
    if (opinion != previous) SetTimeOfLastOpinionChange(Time::Now());
}

double FactionAttitude::GetAge() const {
    return CreatedTime <= 0 ? AgeOfStartingAttitudes : ScenarioNow() - CreatedTime;
}

std::shared_ptr<FactionAttitude> FactionAttitudeBlocks::Make() {
    if (used == AttitudesPerBlock) {
        // Apart from its count of holders, which would take the block's alignment and so its size again.
        current = std::shared_ptr<Block>(new Block);
        current->Owner = owner;
        used = 0;
    }
    // The pointer aims at one attitude but shares the whole block's count.
    return {current, &current->Attitudes[used++]};
}
