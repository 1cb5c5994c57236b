/*
 * Runs a bounty hunt as a cycle: search for a wanted pilot, pursue, wind up, search again.
 * OnUpdate steps the search and stores the pilot it finds; tick then keeps the two factions
 * hostile while the quarry stays valid and wanted, and ends the hunt otherwise. The tick after
 * that, if no new quarry has turned up, checks whether someone else made the kill. targetPilot and
 * huntedFaction together mark a hunt in progress, and no search is stepped while either is set.
 */
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"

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

}  // namespace

void ActiveBountyHunterOrder::onInit() {
    // A pilot assigned before the start is hunted directly.
    if (!targetPilot) StartSearchForNewTarget();
}

void ActiveBountyHunterOrder::StartSearchForNewTarget() {
    lastStartSearchTime = Time::Now();
    searchOperation.emplace().Initialise(*this);
}

void ActiveBountyHunterOrder::SearchForTargetImmediate() {
    StartSearchForNewTarget();
    searchOperation->ProcessUntilCompletion();
    // An empty result leaves an earlier target in place, unlike the stepped search in OnUpdate.
    if (searchOperation->GetResult()) targetPilot = searchOperation->GetResult();
    searchOperation.reset();
}

void ActiveBountyHunterOrder::OnUpdate() {
    // A hunt that has just ended is wound up first.
    if (!IsValid() || targetPilot || huntedFaction) return;
    if (!searchOperation) {
        // The interval runs from the start of the last search, not its end: one that took 4
        // seconds and found nothing is followed by another about 6 seconds later.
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
    // The limit is exclusive: an opinion of 0.29 allows the hunt, 0.3 does not. A pilot whose
    // whereabouts are unknown is no target either, as there would be nowhere to fly.
    return GetFaction()->GetOpinion(pilot->GetFaction()) < MaxOpinionWithTarget &&
           engine->GetBountyPilotLastKnownSectorPosition(*pilot);
}

bool ActiveBountyHunterOrder::DoesTargetPilotHaveBounty() const { return targetPilot->GetTotalBounty() > 0; }

void ActiveBountyHunterOrder::tick(float) {
    // The order of the tests matters: the bounty test dereferences the pilot, which the first test
    // has shown to exist.
    if (IsTargetPilotValid(targetPilot) && DoesTargetPilotHaveBounty()) {
        // Remembered while the quarry still lives, since the unit can no longer be asked through
        // the pilot once that is gone.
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
    // Each tick of a hunt comes through here. The first makes the factions hostile; later ones
    // update the cooldown of that hostility and pass the opinion on as it stands.
    if (!ours.IsHostileTo(theirs))
        ours.SetAsHostileTo(theirs);
    else if (FactionAttitude* attitude = ours.GetAttitude(theirs))
        ours.UpdateHostilityCoolDownTime(*attitude, attitude->GetOpinion());
}

void ActiveBountyHunterOrder::EndHunt() {
    // The quarry may be gone by now, in which case huntedFaction still tells with whom to make
    // peace.
    const Ref<Faction> theirs = targetPilot && targetPilot->GetFaction() ? targetPilot->GetFaction() : huntedFaction;
    if (theirs && GetFaction()->IsHostileTo(theirs)) GetFaction()->MakePeace(theirs);
    DropTarget();
}

// Both have to go, because either one left set would keep OnUpdate from searching again.
void ActiveBountyHunterOrder::DropTarget() {
    targetPilot = {};
    huntedFaction = {};
}

// A grievance needs a witness and a culprit: the fleet must be intercepting, in the sector of the
// kill and less than 1500 m from it, and the attacker must be a piloted unit of another faction.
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
        // Without a last known position the present course is left as it is.
        if (const auto lastSeen = engine->GetBountyPilotLastKnownSectorPosition(*targetPilot))
            fleet->SetTargetToSectorPosition(this, lastSeen->sector, lastSeen->SectorPosition);
    } else if (const Ref<Unit> base = fleet->GetHomeBaseUnit()) {
        fleet->SetTargetToDock(this, base);
    }
}

void ActiveBountyHunterOrder::AddSpecificTargets(std::vector<AISpecificTarget>& targets) const {
    if (!IsTargetPilotValid(targetPilot)) return;
    // A quarry aboard a unit of another faction is spared while that unit is not hostile, since
    // shooting at it would draw in a third party.
    const bool isSheltered =
        !targetPilot->IsRootUnitSameFaction() && !GetFaction()->IsHostileTo(*targetPilot->GetRootUnit());
    if (!isSheltered) targets.push_back({targetPilot->GetCurrentUnit(), WantedPilotPriority});
}

std::string ActiveBountyHunterOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (targetPilot) return "Hunting";
    return searchOperation ? "Searching" : Base::GetStatusTextInternal(localFaction);
}
