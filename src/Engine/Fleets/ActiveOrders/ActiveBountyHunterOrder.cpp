#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"

#include <algorithm>

#include "Common/Fleets/FleetState.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/DestroyedUnitInfoController.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(ActiveBountyHunterOrder) {}

namespace {

constexpr float BountySearchInterval = 10;  // seconds
constexpr float WantedPilotPriority = 40;
constexpr float StolenKillWitnessDistance = 1500;
// How near the last sighting a hunter must stand, and how long it waits there for its quarry to show itself or come
// out of the dock it shelters in, before it takes the trail for cold.
constexpr float TrailEndDistance = 500;
constexpr float TrailEndPatience = 180;  // seconds

}  // namespace

void ActiveBountyHunterOrder::onInit() {
    if (!targetPilot) StartSearchForNewTarget();
}

void ActiveBountyHunterOrder::StartSearchForNewTarget() {
    lastStartSearchTime = Time::Now();
    searchOperation.emplace().Initialise(*this);
}

void ActiveBountyHunterOrder::SearchForTargetImmediate() {
    StartSearchForNewTarget();
    searchOperation->ProcessUntilCompletion();
    if (searchOperation->GetResult()) targetPilot = searchOperation->GetResult();
    searchOperation.reset();
}

void ActiveBountyHunterOrder::OnUpdate() {
    // A hunt that has just ended is wound up first.
    if (!IsValid() || targetPilot || huntedFaction) return;
    if (!searchOperation) {
        if (Time::Now() - lastStartSearchTime > BountySearchInterval) StartSearchForNewTarget();
    } else if (!searchOperation->HasFinished()) {
        searchOperation->Process(Time::Delta());
    } else {
        targetPilot = searchOperation->GetResult();
        searchOperation.reset();
    }
}

bool ActiveBountyHunterOrder::IsTargetPilotValid(Ref<Person> pilot) const {
    if (!pilot || !pilot->IsActiveInGame() || !pilot->GetFaction() || pilot->GetFaction() == GetFaction()) return false;
    return GetFaction()->GetOpinion(pilot->GetFaction()) < MaxOpinionWithTarget &&
           engine->GetBountyPilotLastKnownSectorPosition(*pilot);
}

bool ActiveBountyHunterOrder::DoesTargetPilotHaveBounty() const { return targetPilot->GetTotalBounty() > 0; }

bool ActiveBountyHunterOrder::IsTrailCold(const Person& pilot) const {
    if (coldTrails.empty()) return false;
    const auto lastSeen = engine->GetBountyPilotLastKnownSectorPosition(pilot);
    return lastSeen && std::ranges::any_of(coldTrails, [&](const ColdTrail& trail) {
               return trail.pilot == pilot && trail.sector == lastSeen->sector &&
                      Distance(trail.position, lastSeen->SectorPosition) < 1;
           });
}

// A hunt flies to the last sighting and would stay there for as long as the bounty stands; when the quarry has moved
// on unseen, or hides in a dock the hunter may not touch, that would be for the rest of the order. A hunter that has
// stood at the sighting for a while without a fight gives the trail up instead.
bool ActiveBountyHunterOrder::HasWaitedOutTheTrail() {
    const auto lastSeen = engine->GetBountyPilotLastKnownSectorPosition(*targetPilot);
    const bool standingThere = lastSeen && fleet->GetSector() == lastSeen->sector &&
                               Distance(fleet->GetSectorPosition(), lastSeen->SectorPosition) < TrailEndDistance &&
                               fleet->GetCurState() != FleetState::CombatInterception;
    if (!standingThere) {
        waitingAtTrailEndSince.reset();
        return false;
    }
    if (!waitingAtTrailEndSince) waitingAtTrailEndSince = Time::Now();
    if (Time::Now() - *waitingAtTrailEndSince <= TrailEndPatience) return false;
    std::erase_if(coldTrails, [](const ColdTrail& trail) { return !trail.pilot || !trail.pilot->IsActiveInGame(); });
    coldTrails.push_back({targetPilot, lastSeen->sector, lastSeen->SectorPosition});
    waitingAtTrailEndSince.reset();
    return true;
}

void ActiveBountyHunterOrder::tick(float) {
    if (IsTargetPilotValid(targetPilot) && DoesTargetPilotHaveBounty() && !HasWaitedOutTheTrail()) {
        if (targetPilot->IsPilot()) lastKnownTargetPilotUnitUniqueId = targetPilot->GetCurrentUnit()->GetUniqueId();
        SetHostileToTargetFaction();
    } else if (targetPilot || huntedFaction) {
        EndHunt();
    } else if (const std::optional<int> unitId = std::exchange(lastKnownTargetPilotUnitUniqueId, std::nullopt)) {
        CheckForStolenKill(*unitId);
    }
}

void ActiveBountyHunterOrder::SetHostileToTargetFaction() {
    const Ref<Faction> theirs = targetPilot->GetFaction();
    if (!theirs || !theirs->IsValidInGame()) return;
    huntedFaction = theirs;
    Faction& ours = *GetFaction();
    if (!ours.IsHostileTo(theirs))
        ours.SetAsHostileTo(theirs);
    else if (FactionAttitude* attitude = ours.GetAttitude(theirs))
        ours.UpdateHostilityCoolDownTime(*attitude, attitude->GetOpinion());
}

void ActiveBountyHunterOrder::EndHunt() {
    const Ref<Faction> theirs = targetPilot && targetPilot->GetFaction() ? targetPilot->GetFaction() : huntedFaction;
    if (theirs && GetFaction()->IsHostileTo(theirs)) GetFaction()->MakePeace(theirs);
    DropTarget();
}

void ActiveBountyHunterOrder::DropTarget() {
    targetPilot = {};
    huntedFaction = {};
    waitingAtTrailEndSince.reset();
}

void ActiveBountyHunterOrder::CheckForStolenKill(int targetUnitId) {
    const Ref<FactionAIBase> ai = GetFaction()->GetFactionAI();
    const std::optional<DestroyedUnitInfo> kill = engine->GetDestroyedUnitInfoController().TryGetByUnitId(targetUnitId);
    if (!ai || !kill || fleet->GetCurState() != FleetState::CombatInterception) return;
    if (!kill->AttackerFaction || kill->AttackerFaction == GetFaction() || !kill->Attacker ||
        !UnitExtensions::GetPilot(*kill->Attacker))
        return;
    if (kill->sector != fleet->GetSector() ||
        Distance(fleet->GetSectorPosition(), kill->SectorPosition) >= StolenKillWitnessDistance)
        return;
    ++engine->DebugInfo->NumTimesBountyHunterPissedOffByStolenKill;
    ai->HandleBountyHunterTargetDestroyedByOtherFaction(*fleet, *kill->AttackerFaction);
}

void ActiveBountyHunterOrder::resetTargetPosition() {
    if (targetPilot) {
        if (const auto lastSeen = engine->GetBountyPilotLastKnownSectorPosition(*targetPilot))
            fleet->SetTargetToSectorPosition(this, lastSeen->sector, lastSeen->SectorPosition);
    } else if (const Ref<Unit> base = fleet->GetHomeBaseUnit()) {
        fleet->SetTargetToDock(this, base);
    }
}

void ActiveBountyHunterOrder::AddSpecificTargets(std::vector<AISpecificTarget>& targets) const {
    if (!IsTargetPilotValid(targetPilot)) return;
    const bool isSheltered =
        !targetPilot->IsRootUnitSameFaction() && !GetFaction()->IsHostileTo(*targetPilot->GetRootUnit());
    if (!isSheltered) targets.push_back({targetPilot->GetCurrentUnit(), WantedPilotPriority});
}

std::string ActiveBountyHunterOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (targetPilot) return "Hunting";
    return searchOperation ? "Searching" : Base::GetStatusTextInternal(localFaction);
}
