/*
 * Runs the orders that pick up one given container, scavenge a sector for whatever is worth
 * taking, and empty a fleet's holds. Scavenging does not collect by itself: it searches in steps,
 * and for a container it finds it inserts a separate collect order into the fleet's queue. Between
 * finds it sends the fleet to a roaming point. The search is shared by OnUpdate, which steps it,
 * and tick, which starts it and takes its result.
 */
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcCargoCollector.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Geometry.h"
#include "Math/Random.h"
#include "Platform/Scene/Resting.h"

DESCRIBE(ActiveCollectCargoOrder) {}
DESCRIBE(ActiveScavengeOrder) {}
DESCRIBE(ActiveDisposeCargoOrder) {}

namespace {

constexpr float ContainerArrivalThreshold = 50;
constexpr float RoamArrivalThreshold = 300;
constexpr float RoamRadiusInGateDistances = 0.8f;
constexpr float MinScavengeSearchInterval = 3;
constexpr float MaxScavengeSearchInterval = 6;

}  // namespace

void ActiveCollectCargoOrder::tick(float) {
    const Ref<Unit> container = CollectCargoObjective->TargetUnit;
    // A container of a class the game lacks holds nothing, as an empty one does: no pilot reaches for it.
    if (!container || !container->IsValidAndNotDestroyed() || !container->CargoComponent ||
        !container->CargoComponent->GetCargoClass() || container->CargoComponent->Quantity == 0)
        OnInvalid();
    else if (!CanAShipTakeAUnitOf(*container->CargoComponent))
        OnInvalid("No free cargo space");
}

// Room is counted ship by ship, in whole units of the container's cargo: a tractor takes none into less room than
// one unit needs, and a pilot whose hold is too full to look for cargo at all never reaches for it, however little
// the container holds.
bool ActiveCollectCargoOrder::CanAShipTakeAUnitOf(const Cargo& cargo) const {
    const Ref<CargoClass> cargoClass = cargo.GetCargoClass();
    // Cargo without volume takes no room, so even a full hold can accept it.
    if (!cargoClass || cargoClass->Volume <= 0) return true;
    return std::ranges::any_of(fleet->GetShips(), [&](const Ref<UnitComponentHolder>& ship) {
        // Empty ship references and ships without a cargo bay are passed over. A fleet made up of
        // nothing else has no room.
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : nullptr;
        return hold && NpcCargoCollector::HasRoomToSearch(*hold) && hold->GetFreeSpaceFor(*cargoClass) >= 1;
    });
}

void ActiveCollectCargoOrder::resetTargetPosition() {
    const Ref<Unit> container = CollectCargoObjective->TargetUnit;
    if (!container || !container->IsValidAndNotDestroyed()) return;
    fleet->SetTargetToUnit(this, container);
    // Comes on top of the radii of fleet and container, and is written once the course is set
    // because it belongs to the nav target.
    fleet->GetNavTarget().ArrivalThreshold = ContainerArrivalThreshold;
}

void ActiveCollectCargoOrder::OnCargoCollectedByShip(Unit&, Ref<Cargo> cargo) {
    // The first pick-up from the container ends the order, even if some of its cargo is left.
    // Cargo from other units does not count.
    if (cargo && cargo->GetUnit() == CollectCargoObjective->TargetUnit) OnComplete(false);
}

float ActiveCollectCargoOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit& cargoUnit, CargoClass&, int,
                                                   CargoOwnership) const {
    // Keeps the pilots to this one container: everything else they pass is refused.
    return CollectCargoObjective->TargetUnit == cargoUnit ? Fleet::NpcCargoCollectScore_Always
                                                          : Fleet::NpcCargoCollectScore_Never;
}

FleetOrderCloakPreference ActiveCollectCargoOrder::GetCloakPreference() const {
    const Ref<Unit> container = CollectCargoObjective->TargetUnit;
    // The preference is open only while the container lies in another sector; in the same sector,
    // or without a container, it is None.
    return container && container->GetSector() != fleet->GetSector() ? FleetOrderCloakPreference::DontCare
                                                                     : FleetOrderCloakPreference::None;
}

// Only a search is stepped here: between searches the order rests from this update, and the next search wakes it.
void ActiveScavengeOrder::OnUpdate() {
    if (!searchOperation) return Resting::Set(*this, ComponentKind::Update, true);
    if (IsValid()) searchOperation->Process(Time::Delta());
}

void ActiveScavengeOrder::tick(float elapsedTime) {
    // An interception suspends the whole tick, including the test for a full hold and the taking
    // of a finished search.
    if (fleet->GetCurState() == FleetState::CombatInterception) return;
    if (CollectCargoHelper::CheckFullCargoBay(*fleet, ScavengeObjective->FullCargoThreshold))
        return CompleteDueToFullCargoBay();

    if (!searchOperation) {
        if (Time::Now() > nextSearchTime) {
            StartSearch();
            // Takes the first step at once; the later ones come from OnUpdate.
            searchOperation->Process(elapsedTime);
        }
        // One roaming point is enough: while one is set, no other is drawn here.
        if (!HasSearchFoundItem() && !roamSectorLocalPosition) SetNewRoamPosition();
    } else if (searchOperation->HasFinished()) {
        // The container is read before the reset, which destroys the operation that holds the
        // result.
        const Ref<Unit> container = searchOperation->GetBestCargoUnit();
        searchOperation.reset();
        // A find made before the fleet's order cooldown has elapsed is dropped, not saved; a later
        // search has to find it again.
        if (container && FactionAIBase::HasFleetOrderCooldownTimeElapsed(*fleet)) Collect(*container);
    }
}

void ActiveScavengeOrder::StartSearch() {
    // Counted from the start, so a search that lasts longer than the 3 to 6 seconds drawn here may
    // be followed by the next without a pause.
    nextSearchTime = Time::Now() + Random::Range(MinScavengeSearchInterval, MaxScavengeSearchInterval);
    const Ref<Sector> sector = GetActualTargetSector();
    searchOperation.emplace().MaxRange = MaxFloat;
    // Needed for the search to end: tick steps it just once, and a resting order gets no further
    // steps from OnUpdate.
    Resting::Set(*this, ComponentKind::Update, false);
    // The fleet's position means something only in its own sector. For another sector the search
    // starts from a default position instead.
    searchOperation->InitialiseAndPopulateSearchItem(
        *fleet, sector, sector == fleet->GetSector() ? fleet->GetSectorPosition() : Vector3());
}

void ActiveScavengeOrder::Collect(Unit& container) {
    const Ref<CollectCargoOrder> order = NewSceneObject<CollectCargoOrder>();
    order->TargetUnit = container;
    order->Notifications = false;
    // Reports the order to the faction AI's bookkeeping, and only for factions that have an AI.
    if (GetFaction()->GetFactionAI()) FactionAIBase::OnFleetOrdered(*fleet);
    fleet->InsertOrderAndRequeueActive(order);
}

Ref<Sector> ActiveScavengeOrder::GetActualTargetSector() const {
    // Without a fixed sector the answer follows the fleet, so it can change from one call to the
    // next.
    return ScavengeObjective->TargetSector ? ScavengeObjective->TargetSector : fleet->GetSector();
}

Vector3 ActiveScavengeOrder::GetRoamLocalPosition() const {
    // Lies on a circle and not inside it: with gates 5000 m out, the point is 4000 m from the
    // centre in a random direction.
    return Geometry::RandomXZUnitVector() * RoamRadiusInGateDistances *
           GetActualTargetSector()->GetActualGateDistance();
}

void ActiveScavengeOrder::SetNewRoamPosition() {
    // Has to be stored before the reset, since resetTargetPosition does nothing without a point.
    roamSectorLocalPosition = GetRoamLocalPosition();
    ResetTargetPosition();
}

void ActiveScavengeOrder::resetTargetPosition() {
    if (!roamSectorLocalPosition) return;
    fleet->SetTargetToSectorPosition(this, GetActualTargetSector(), *roamSectorLocalPosition);
    fleet->GetNavTarget().ArrivalThreshold = RoamArrivalThreshold;
}

float ActiveScavengeOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit&, CargoClass& cargoClass, int availableQuantity,
                                               CargoOwnership cargoOwnership) const {
    // Both tests must pass before value counts at all: cargo of the wrong ownership, or of a type
    // the faction will not trade, is refused however much it is worth.
    const bool isWanted =
        CollectCargoHelper::IsCargoOwnershipCompatible(cargoOwnership, ScavengeObjective->CollectOwnerMode) &&
        GetFaction()->WillTradeCargoType(cargoClass);
    return isWanted ? ScoreCargoToCollectBasedOnValue(cargoClass, availableQuantity)
                    : Fleet::NpcCargoCollectScore_Never;
}

std::string ActiveScavengeOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    return IsSearching() ? "Searching" : Base::GetStatusTextInternal(localFaction);
}

// Does its whole work at the start and completes at once, with no course or tick needed.
void ActiveDisposeCargoOrder::onInit() {
    for (const Ref<Unit>& ship : fleet->GetUnits())
        if (ship->GetCargoBayComponent()) ship->GetCargoBayComponent()->RemoveAllCargo();
    // The holds have just changed, so usage figures worked out earlier no longer fit.
    fleet->InvalidateCargoUsageStats();
    OnComplete(false);
}
