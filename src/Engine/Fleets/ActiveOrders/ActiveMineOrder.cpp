/*
 * Finds an asteroid, flies the fleet to it and keeps it at a mining position until the hold is
 * full. The state goes from None through MoveToTarget to Mining, and falls back to None when the
 * rock is gone. Ticks start a search and collect its result, while OnUpdate advances it in
 * between. State changes go through ChangeState, which keeps the state, the rock and the fleet's
 * target in step.
 */
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Platform/Scene/Resting.h"

DESCRIBE(ActiveMineOrder) {}

namespace {

using MineState = ActiveMineOrderState;

constexpr float MiningArrivalThreshold = 10;
constexpr float MiningFormationScale = 0.25f;
// One flat score for any ore, whatever its amount or price.
constexpr float LooseOreScore = 100;

}  // namespace

// Only a search is stepped here: between searches the order rests from this update, and the next search wakes it.
void ActiveMineOrder::OnUpdate() {
    if (!searchOperation) return Resting::Set(*this, ComponentKind::Update, true);
    // A finished search is kept until LookForMineTarget has taken its result.
    if (IsValid() && !searchOperation->HasFinished()) searchOperation->Process(Time::Delta());
}

void ActiveMineOrder::tick(float) {
    // Completing takes the fleet away, so nothing below may run after it.
    if (CollectCargoHelper::CheckFullCargoBay(*fleet, MineObjective->FullCargoThreshold))
        return CompleteDueToFullCargoBay();
    // Being without a rock counts as idling, so a search that finds nothing for long enough can
    // time out. Repeating the call on each tick does not restart that clock.
    SetIsIdle(state == MineState::None);
    if (state == MineState::None) {
        LookForMineTarget();
        // For a newly found rock ChangeMineTarget has already switched the state, and this call
        // returns at once. It takes effect when the rock found is the one still held.
        if (mineTarget) ChangeState(MineState::MoveToTarget);
    } else if (!IsMineTargetValid()) {
        // The next tick begins to look for another rock.
        ChangeState(MineState::None);
    }
}

void ActiveMineOrder::LookForMineTarget() {
    // A rock chosen by hand goes before any search. Otherwise this takes several ticks: one starts
    // the search, later ones wait, and the one that finds it finished takes the result.
    if (MineObjective->ManualMineTarget) {
        ChangeMineTarget(MineObjective->ManualMineTarget->GetUnit());
    } else if (!searchOperation) {
        StartSearchForMineTarget();
    } else if (searchOperation->HasFinished()) {
        ChangeMineTarget(searchOperation->GetResult());
        // Dropping the finished search lets a later tick start a new one, and lets OnUpdate go
        // back to rest.
        searchOperation.reset();
    }
}

void ActiveMineOrder::StartSearchForMineTarget() {
    MineSearchOperation& search = searchOperation.emplace();
    // Without this the order would stay at rest and OnUpdate would never advance the search.
    Resting::Set(*this, ComponentKind::Update, false);
    // A given sector is searched alone, with 0 jumps allowed. Otherwise the search spreads from
    // the home base, or from where the fleet is now if it has no valid base, as far as the jump
    // limit allows.
    if (const Ref<Sector> sector = MineObjective->TargetSector)
        search.InitialiseAndStartSearch(sector, GetArrivalPositionIn(*sector), GetFaction(), 0);
    else if (fleet->IsHomeBaseValid())
        search.InitialiseAndStartSearch(fleet->GetHomeSector(), fleet->GetHomeSectorPosition(), GetFaction(),
                                        GetActualMaxJumpDist());
    else
        search.InitialiseAndStartSearch(fleet->GetSector(), fleet->GetSectorPosition(), GetFaction(),
                                        GetActualMaxJumpDist());
}

Vector3 ActiveMineOrder::GetArrivalPositionIn(Sector& sector) const {
    if (fleet->GetSector() == sector) return fleet->GetSectorPosition();
    const auto route = GetFaction()->Intel->GetUniversePath(fleet->GetSector(), sector);
    // The fleet will come out of the last wormhole on its route, so rocks are judged from there.
    // Without a known route the default position has to do.
    return route && route->Nodes.back().wormhole ? route->Nodes.back().wormhole->GetTargetSectorPosition() : Vector3();
}

void ActiveMineOrder::ChangeMineTarget(Ref<Unit> newTarget) {
    // Finding the same rock again changes nothing.
    if (std::exchange(mineTarget, newTarget) != newTarget)
        ChangeState(mineTarget ? MineState::MoveToTarget : MineState::None);
}

void ActiveMineOrder::ChangeState(ActiveMineOrderState newState) {
    if (newState == state) return;
    // A state other than None needs a rock. This can be met after combat, when
    // OnReturningFromCombatState asks for MoveToTarget though none was found yet.
    if (newState != MineState::None && !mineTarget) {
        Log::Warning("MineObjective: Cannot change state because no mine target set");
        newState = MineState::None;
    }
    state = newState;
    if (state == MineState::None) return ClearMineTarget();

    // Drawn before the target is set, so that the fleet moves from its arrival point to a fresh
    // spot around the rock.
    if (state == MineState::Mining) SetRandomPositionFromAsteroid();
    resetTargetPosition();
    if (state == MineState::MoveToTarget) SetRandomPositionFromAsteroid();
}

void ActiveMineOrder::SetRandomPositionFromAsteroid() {
    angleFromAsteroid = Random::Value() * 360;
    distanceFromAsteroid = Random::Range(70.0f, 100.0f);
}

void ActiveMineOrder::resetTargetPosition() {
    if (state != MineState::None && IsMineTargetValid()) SetTargetToMineTarget();
}

void ActiveMineOrder::SetTargetToMineTarget() {
    const Vector3 rock = mineTarget->GetSectorPosition();
    // The drawn distance is counted from the shield ring, so the gap is the same for small and
    // large rocks. A draw of 80 and a ring radius of 30 put the fleet 110 from the centre.
    const float standOff = distanceFromAsteroid + mineTarget->GetUnitClass()->GetShieldRingRadius();
    fleet->SetTargetToSectorPosition(this, mineTarget->GetSector(),
                                     rock + DirectionFromYaw(angleFromAsteroid) * standOff);
    fleet->GetNavTarget().ArrivalThreshold = MiningArrivalThreshold;
    // A fleet counts an open point reached within its own radius of it, which content makes 40 a ship: for two ships
    // or more as much as the gap between the mining position and the rock. One whose rock lies between it and a newly
    // drawn position would stop in the rock, and its lasers, which start there, would never strike. Once mining, the
    // fleet takes the position itself.
    if (state == MineState::Mining) fleet->GetNavTarget().MaxReach = MiningArrivalThreshold;
    // A fleet exactly at the rock's position has no direction to face, and its rotation is then
    // left unset.
    if (const Vector3 towardsRock = Normalized(rock - fleet->GetSectorPosition()); towardsRock != Vector3())
        fleet->GetNavTarget().Rotation = LookRotation(towardsRock);
}

void ActiveMineOrder::onFleetReachedTarget() {
    if (state == MineState::MoveToTarget) ChangeState(MineState::Mining);
}

void ActiveMineOrder::OnReturningFromCombatState() {
    Base::OnReturningFromCombatState();
    // A fleet that was mining may have been drawn away by the fight, so it approaches the rock
    // again first.
    ChangeState(MineState::MoveToTarget);
}

bool ActiveMineOrder::IsMineTargetValid() const { return mineTarget && mineTarget->IsValidAndNotDestroyed(); }

void ActiveMineOrder::RequestTargetRecords() const {
    // Both fields must stay in the object's second 64-byte line, at offsets 64 to 127, which has
    // been fetched by the time this runs. Moving them elsewhere stops the build.
    static_assert(offsetof(ActiveMineOrder, mineTarget) / 64 == 1 &&
                  (offsetof(ActiveMineOrder, state) + sizeof(state) - 1) / 64 == 1 &&
                  (offsetof(ActiveMineOrder, mineTarget) + sizeof(mineTarget) - 1) / 64 == 1);
    AnyRef::RequestLines(&MineObjective, sizeof(MineObjective));
    mineTarget.RequestEntry();
}

void ActiveMineOrder::RequestTargetEntries() const {
    // Relies on the entry that RequestTargetRecords asked for; a rock that is gone gives null and
    // is skipped.
    if (const Unit* target = mineTarget.Get()) target->RequestTickFields();
}

float ActiveMineOrder::GetSearchPercentageComplete() const {
    return searchOperation ? searchOperation->GetSearchPercentageComplete() : 0;
}

Ref<Sector> ActiveMineOrder::GetActualTargetSector() const {
    return MineObjective->TargetSector ? MineObjective->TargetSector : fleet->GetSector();
}

float ActiveMineOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit&, CargoClass& cargoClass, int, CargoOwnership) const {
    return cargoClass.IsOre ? LooseOreScore : Fleet::NpcCargoCollectScore_DontCare;
}

FleetOrderCloakPreference ActiveMineOrder::GetCloakPreference() const {
    // While mining the fleet does not ask for cloak, whatever the order prefers.
    return state == MineState::Mining ? FleetOrderCloakPreference::None : Base::GetCloakPreference();
}

float ActiveMineOrder::GetFormationScale() const {
    return state == MineState::Mining ? MiningFormationScale : Base::GetFormationScale();
}

std::string ActiveMineOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (state == MineState::None) return "Searching...";
    if (!IsMineTargetValid()) return Base::GetStatusTextInternal(localFaction);
    // With a sector given, the rock's own name is shown in brackets; otherwise the name depends on
    // what the viewing faction knows.
    const std::string rock = MineObjective->TargetSector ? "[" + UnitExtensions::GetFriendlyName(*mineTarget) + "]"
                                                         : GetKnownName(localFaction, *mineTarget);
    return (state == MineState::Mining ? "Mining " : "Move to ") + rock;
}
