/*
 * Runs the life of an order, from Init through Tick to one of the endings, for the derived orders
 * that fill in the lower-case hooks. Each tick settles whether the order is complete, timed out,
 * over its duration or invalid, and only then lets the derived tick act. The endings inform the
 * fleet first and then meet in SafeDestroy, which cuts the tie to the fleet; a null fleet
 * therefore marks an order that has ended. Settings and budget come from the FleetOrder, which can
 * outlive the run when it goes back into the queue.
 */
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/UnableToDockReason.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Strings.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ActiveFleetOrder) {}

void ActiveFleetOrder::SetFleetOrder(Ref<FleetOrder> value) {
    fleetOrder = value;
    // Only the fleet's active order is announced; one still being set up changes silently.
    if (!fleet || fleet->GetActiveOrder() != this) return;
    fleet->NoteRunningFleetOrderChanged();
    if (fleet->GetFaction()) fleet->GetFaction()->NoteFleetRunningOrderChanged(*fleet);
}

void ActiveFleetOrder::SetFleet(Ref<Fleet> value) {
    if (value == fleet) return;
    // The field changes before the old fleet lets go of this order, so a nested call with the same
    // value returns at the first line. The engine is kept when the new fleet is null.
    const Ref<Fleet> oldFleet = std::exchange(fleet, value);
    if (fleet && fleet->GetEngine()) engine = fleet->GetEngine();
    if (oldFleet && oldFleet->GetActiveOrder() == this) oldFleet->SetActiveOrder({});
}

void ActiveFleetOrder::Init() {
    constexpr float WarmUpTime = 1;  // seconds before the first tick
    // The derived order sets up its own fields first, because resetTargetPosition may read them.
    onInit();
    ResetTargetPosition();
    isIdle = false;
    updateCooldownTime = Time::Now() + WarmUpTime;
}

void ActiveFleetOrder::ResetTargetPosition() {
    if (!fleet) return;
    fleet->ClearTarget();
    resetTargetPosition();
}

void ActiveFleetOrder::Tick(float elapsedTime) {
    // What this reads of every order shares the line after the component's (see the class).
    static_assert(alignof(ActiveFleetOrder) == 64 && offsetof(ActiveFleetOrder, engine) >= 64 &&
                  offsetof(ActiveFleetOrder, updateCooldownTime) + sizeof(float) <= 128);
    if (!fleet || !fleet->GetLeader() || !GetFaction() || !GetFaction()->IsValidInGame() ||
        fleet->GetActiveOrder() != this)
        return;
    if (Time::Now() < updateCooldownTime) return;

    // The order of these checks matters: an order that is both complete and invalid counts as
    // complete, and so may repeat. Each branch can end the order and take its fleet away, so no
    // more than one may run in a tick.
    if (IsComplete()) {
        OnComplete(false);
    } else if (HasTimedOut()) {
        OnTimeout();
    } else if (HasMaxDurationExpired()) {
        LogWrapper::Trace("Fleet: {0}. Max duration has passed on {1}({2})", fleet, fleetOrder->GetOrderType(),
                          fleetOrder->GetDescription());
        fleet->OnFleetOrderMaxDurationReached(*this);
        OnComplete(false);
    } else if (!IsValid()) {
        OnInvalid();
    } else {
        tick(elapsedTime);
    }
}

void ActiveFleetOrder::OnComplete(bool silent) {
    if (!fleet) return;
    LogWrapper::Trace("{0}: Objective has been completed - finalizing", this);
    // The fleet is told while the order still holds its FleetOrder, which the lines below may give
    // away.
    fleet->OnOrderCompleted(*this, silent);
    const FleetOrderCompletionMode mode = fleetOrder->GetCompletionMode();
    // Repeat puts the FleetOrder back at the front of the queue, Requeue only when other orders
    // are waiting. The exchange empties the field, so that SafeDestroy does not destroy an order
    // that is queued again. In the remaining cases the FleetOrder ends with this run.
    if (mode == FleetOrderCompletionMode::Repeat)
        fleet->InsertOrderInQueue(std::exchange(fleetOrder, {}), 0);
    else if (mode == FleetOrderCompletionMode::Requeue && !fleet->OrderQueue.empty())
        fleet->EnqueueOrder(std::exchange(fleetOrder, {}), true);
    SafeDestroy();
}

void ActiveFleetOrder::OnInvalid(const std::string& message) {
    if (!fleet) return;
    LogWrapper::Trace("{0}: Objective is no longer valid - finalizing", this);
    // The completion mode is not consulted here, so even a repeating order is dropped once it is
    // invalid.
    fleet->OnInvalidFleetOrder(*this, message);
    SafeDestroy();
}

void ActiveFleetOrder::OnTimeout() {
    if (LogWrapper::LogMsgs)
        Log::Warning("Fleet: {0}. Timing out trying on {1}({2}). Credits: {3} Credits Reserve: {4}", fleet,
                     fleetOrder->GetOrderType(), fleetOrder->GetDescriptionForFaction(GetFaction(), fleet->GetSector()),
                     GetCredits(), GetFaction()->GetCreditsReserve());
    fleet->OnGroupObjectiveIimeout(*this);
    OnInvalid("Time out");
}

void ActiveFleetOrder::SafeDestroy() {
    // SetFleet below clears the fleet, so a second call does nothing.
    if (!fleet) return;
    // A target that another order has set since then is left alone.
    if (fleet->GetNavTarget().SourceOrder == this) fleet->ClearTarget();
    // The hook runs while the fleet and the FleetOrder can still be reached.
    onFinalizeObjective();
    if (fleetOrder) fleetOrder->SafeDestroy(fleet);
    SetFleet({});
    Destroy(*this);
}

Ref<Faction> ActiveFleetOrder::GetFaction() const { return fleet ? fleet->GetFaction() : nullptr; }

double ActiveFleetOrder::GetScenarioTime() const { return EngineKVO::Instance()->ScenarioElapsedTime; }

void ActiveFleetOrder::ResetTimeoutTime() {
    if (fleetOrder) timeoutTime = GetScenarioTime() + fleetOrder->TimeoutTime;
}

void ActiveFleetOrder::SetIsIdle(bool value) {
    // Only the change from busy to idle restarts the clock. A derived tick may thus pass true each
    // time and still time out, whereas OnIdle restarts it on every call.
    if (value && !isIdle) ResetTimeoutTime();
    isIdle = value;
}

void ActiveFleetOrder::OnIdle() {
    isIdle = true;
    ResetTimeoutTime();
}

double ActiveFleetOrder::GetTimeElapsed() const { return GetScenarioTime() - startTime; }

double ActiveFleetOrder::GetTimeIdle() const {
    // Taking the allowance off the deadline gives back the moment when idling began. With a
    // TimeoutTime of 60 and idling since 200 the deadline is 260, so at 230 the result is 230 -
    // (260 - 60) = 30. This holds only while TimeoutTime stays as it was at the restart.
    return isIdle ? GetScenarioTime() - (timeoutTime - fleetOrder->TimeoutTime) : 0;
}

bool ActiveFleetOrder::HasTimedOut() const {
    return isIdle && fleetOrder->AllowTimeout && GetScenarioTime() > timeoutTime;
}

bool ActiveFleetOrder::HasMaxDurationExpired() const {
    // A MaxDuration of zero or less means no limit.
    return fleetOrder->MaxDuration > 0 && GetTimeElapsed() > fleetOrder->MaxDuration;
}

int ActiveFleetOrder::GetActualMaxJumpDist() const {
    constexpr int NoLimit = 999;
    // A negative limit on the order means none of its own. With -1 here and 5 in the fleet's
    // settings the result is 5; with 3 and 5 it is 3.
    const int ownLimit = fleetOrder->MaxJumpDistance < 0 ? NoLimit : fleetOrder->MaxJumpDistance;
    return std::min({ownLimit, NoLimit, fleet->Settings->MaxJumpDistance});
}

bool ActiveFleetOrder::IsJumpDistanceToSceneValid(Sector& scene) const {
    // Jumps are counted from the home sector where there is one, so a fleet far from home does not
    // extend its range.
    return IsJumpDistanceValid(fleet->GetHomeSectorOrCurrent()->GetJumpDistanceTo(scene));
}

std::vector<Ref<Sector>> ActiveFleetOrder::FindSectorsInRangeOf(Ref<Sector> origin) const {
    std::vector<Ref<Sector>> sectors;
    for (const SectorResult& found : SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
             *origin, GetActualMaxJumpDist(), *GetFaction(), false))
        sectors.push_back(found.sector);
    return sectors;
}

bool ActiveFleetOrder::IsSectorExcludedFromNavigation(Ref<Sector> sector) const {
    return sector && GetFaction() && GetFaction()->GetAutopilotExcludedSectors().contains(sector->UniqueId);
}

bool ActiveFleetOrder::IsDockingDenied(Ref<Unit> location) const {
    // A missing or undockable location counts as denied without its faction being asked.
    return !location || !location->IsDockable() || !location->GetFaction()->RequestDock(location, GetFaction());
}

int ActiveFleetOrder::GetCredits() const {
    // Without unlimited spending the order's own budget is the whole purse, and the faction's
    // balance plays no part.
    if (!fleetOrder->HasUnlimitedSpend) return fleetOrder->GetCredits();
    return GetFaction() ? GetFaction()->GetCredits() : 0;
}

void ActiveFleetOrder::SetCredits(int value) {
    if (fleetOrder->HasUnlimitedSpend)
        GetFaction()->SetCredits(value);
    else
        fleetOrder->SetCredits(value);
}

bool ActiveFleetOrder::IsAffordableConsideringReserve(int cost) {
    // The reserve protects the faction's money only; an order's own budget may be spent to the
    // last credit.
    if (!fleetOrder->HasUnlimitedSpend) return GetCredits() >= cost;
    return GetFaction() && GetFaction()->IsAffordableConsideringReserve(cost);
}

ICreditsSource& ActiveFleetOrder::GetCreditsSource() {
    if (fleetOrder->HasUnlimitedSpend) return *GetFaction();
    // The order is itself a credits source, so the reference lasts no longer than this run.
    return *this;
}

void ActiveFleetOrder::OnFleetFailedToFindPathToTarget() {
    LogWrapper::Trace("Fleet {0}: Invalidating order {1} because there's no path to the target", fleet, this);
    OnInvalid("There is no path to the target");
}

void ActiveFleetOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason) { SetIsIdle(true); }

bool ActiveFleetOrder::HasGivenUpOnDock(UnableToDockReason reason) const {
    if (reason == UnableToDockReason::Refused)
        LogWrapper::Trace("Fleet {0} refused permission to dock. Invalidating state of ${1}", fleet, this);
    if (reason == UnableToDockReason::DockingBaysFull)
        LogWrapper::Trace("Fleet {0} unable to dock as bays full. Invalidating state of ${1}", fleet, this);
    // Every reason but Other means giving up; the branches above only log.
    return reason != UnableToDockReason::Other;
}

void ActiveFleetOrder::CompleteDueToFullCargoBay() {
    // Nobody speaks up during combat, but the order completes all the same. The leader must be
    // reached before OnComplete, which takes the fleet away.
    if (!fleet->IsInCombat())
        fleet->GetLeader()->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->CargoBayFull);
    OnComplete(false);
}

bool ActiveFleetOrder::CanFleetAttack() const { return fleet->Settings->AllowAttack; }

bool ActiveFleetOrder::CanFleetIntercept() const { return fleet->Settings->AllowCombatInterception; }

bool ActiveFleetOrder::RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                           bool priorityTarget) {
    // If the order forbids interception, the fleet is not asked at all.
    return fleetOrder->AllowCombatInterception &&
           fleet->RequestInterceptionInternal(requestor, target, distance, targetScore, priorityTarget);
}

FleetOrderCloakPreference ActiveFleetOrder::GetCloakPreference() const { return fleetOrder->PreferCloak; }

float ActiveFleetOrder::GetFormationScale() const { return fleet->GetDefaultFormationScale(); }

float ActiveFleetOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit&, CargoClass&, int, CargoOwnership) const {
    return Fleet::NpcCargoCollectScore_DontCare;
}

float ActiveFleetOrder::ScoreCargoToCollectBasedOnValue(const CargoClass& cargoClass, int availableQuantity) {
    // The product is formed in 64 bits because two ordinary ints can overflow: 100,000 pieces at
    // 50,000 make 5,000,000,000, beyond the range of a 32-bit int.
    return static_cast<float>(int64_t{availableQuantity} * cargoClass.BasePrice);
}

std::string ActiveFleetOrder::GetStatusText(Ref<Faction> localFaction) const {
    try {
        const std::string own = GetStatusTextInternal(localFaction);
        const std::string ofFleet = GetFleetStatusText();
        // The separator appears only when both parts have text, so neither is left with a dangling
        // dash.
        if (Strings::IsBlank(own)) return ofFleet;
        return ofFleet.empty() ? own : own + " - " + ofFleet;
    } catch (const MissingReference&) {
        // Between two ticks, anything that the text names may have gone.
        return "Unknown";
    }
}

std::string ActiveFleetOrder::GetStatusTextInternal(Ref<Faction>) const {
    return IsFleetMovingToNavTarget() && fleet->IsMovingSignificantly() ? "Moving" : "";
}

std::string ActiveFleetOrder::GetFleetStatusText() const { return fleet->GetFleetStatus(); }

bool ActiveFleetOrder::IsFleetMovingToNavTarget() const {
    // An active target alone is not enough; until a path has been tried the fleet does not count
    // as moving.
    return fleet->GetNavTarget().IsActive && fleet->GetNavTarget().HasAttemptedToCalculatedPath;
}

std::string ActiveFleetOrder::GetKnownName(Ref<Faction> localFaction, Unit& unit) const {
    return FleetOrder::GetKnownName(*localFaction, fleet->GetSector(), unit);
}

std::string ActiveFleetOrder::GetGameObjectAutoName() const { return std::string(GetComponentKind().Name); }

void ActiveFleetOrder::AutoNameGameObject() { GetObject().SetName(GetGameObjectAutoName()); }
