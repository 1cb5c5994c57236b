#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"

#include <limits>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace {

constexpr size_t MaxRememberedHostiles = 50;
constexpr float SecondsBetweenTargetScans = 10;
constexpr int TargetsScoredPerFrame = 2;

}  // namespace

FactionAIAttackModule::FactionAIAttackModule(Faction& owner) : faction(owner) {}

void FactionAIAttackModule::NotifyScannedHostileTarget(const Unit& hostileUnit) {
    // Only 50 hostiles are remembered, so once the list is full the destroyed make room for a new one: a list full of
    // the dead would take no new hostile for the rest of the game. A unit that is still there stays, even docked or
    // no longer hostile, since it may be a target again.
    if (possibleAttackTargetCache.size() >= MaxRememberedHostiles &&
        !possibleAttackTargetCache.contains(hostileUnit.GetUniqueId()))
        std::erase_if(possibleAttackTargetCache, [](int id) {
            const Ref<Unit> unit = EngineKVO::Instance()->GetUnitByid(id);
            return !unit || unit->IsDestroyed();
        });
    if (possibleAttackTargetCache.size() < MaxRememberedHostiles)
        possibleAttackTargetCache.insert(hostileUnit.GetUniqueId());
}

float FactionAIAttackModule::GetDueMark() const {
    return IsProcessing() ? -std::numeric_limits<float>::infinity() : lastProcessedTime;
}

bool FactionAIAttackModule::IsDue(float mark) { return Time::Now() - mark > SecondsBetweenTargetScans; }

float FactionAIAttackModule::GetDueTime(float mark) { return mark + SecondsBetweenTargetScans; }

void FactionAIAttackModule::Update() {
    if (IsProcessing())
        ProcessHostileTargets();
    else if (IsDue(lastProcessedTime))
        StartProcessing();
}

void FactionAIAttackModule::StartProcessing() {
    sectorsWithHostileTargets.clear();
    attackTargetProcessQueue.assign(possibleAttackTargetCache.begin(), possibleAttackTargetCache.end());
    lastProcessedTime = Time::Now();
}

void FactionAIAttackModule::ProcessHostileTargets() {
    for (int scored = 0; scored < TargetsScoredPerFrame && IsProcessing(); ++scored) {
        ProcessTarget(attackTargetProcessQueue.front());
        attackTargetProcessQueue.pop_front();
    }
}

void FactionAIAttackModule::ProcessTarget(int unitId) {
    // The ids of units that are gone, or no longer hostile, stay in the cache and are passed over here.
    const Ref<Unit> unit = EngineKVO::Instance()->GetUnitByid(unitId);
    if (!IsUnitValidAttackTarget(unit)) return;
    sectorsWithHostileTargets.insert(unit->GetSector()->UniqueId);
    const float score = ScoreHostileTargetForAttack(*unit);
    // A best target that is no longer valid (at peace, or now the faction's own or a friend's) gives way to any valid
    // one: its score is that of the day it was found, and a unit that can no longer be attacked would otherwise hold
    // the place against every hostile that scores lower, for as long as it lives.
    if (!IsUnitValidAttackTarget(bestAttackTarget) || score > bestAttackTargetScore) {
        bestAttackTarget = unit;
        bestAttackTargetScore = score;
    }
}

bool FactionAIAttackModule::IsUnitValidAttackTarget(Ref<Unit> unit) const {
    return IsAlive(unit) && faction->GetNeutralityWithInternal(unit->GetFaction()) == Neutrality::Hostile;
}

float FactionAIAttackModule::ScoreHostileTargetForAttack(Unit& unit) const {
    const Sector& sector = *unit.GetSector();
    const Ref<Sector> home = faction->GetHomeSector();
    const float borderWeight = sector.IsSectorANeighbourOfControllingFaction(faction, false) ? 5 : 1;
    const int jumpsFromHome = home ? sector.GetJumpDistanceTo(*home) : 0;
    const bool isIntruder = home == sector || sector.GetControllingFaction() == faction;
    return borderWeight * FactionAIBase::GetUnitDefendOrderPriority(unit) - 5 * jumpsFromHome + 5 * Random::Value() +
           (isIntruder ? 10 : 0);
}

void FactionAIAttackModule::ClearBestAttackTarget() {
    bestAttackTarget = {};
    bestAttackTargetScore = 0;
}
