/*
 * Moves credits, cargo and passengers to and from the player and shows the matching notices.
 * Trades and fares are announced and then recorded with the local faction, while direct credit
 * changes are applied first and announced afterwards. Cargo transfers meet in one overload that
 * adds to the bay and shows the notice. Collected cargo takes its own route, which also informs
 * the fleet and the faction it was taken from and plays a sound near the camera.
 */
#include "Engine/Core/EngineKVO.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/INotices.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/Port.h"

// The deal event fires even for zero credits. Only the notice is held back then, as it is when
// there is no local player.
void EngineKVO::AnnounceCredits(int credits) {
    PlayerCreditsDeal(*this);
    RaiseExchangedCreditsMessage(credits);
}

void EngineKVO::RaiseExchangedCreditsMessage(int credits) {
    if (credits != 0 && localPlayer) Notices::ShowCreditsChange(credits);
}

// The notice gets the value as an integer, while the faction is given the original float.
// Listeners to PlayerCreditsDeal are called before the trade is recorded. Without a station the
// other party is passed as an empty faction.
void EngineKVO::RegisterTaxedPlayerTrade(Ref<Unit> station, float value, FactionTransactionType type,
                                         Ref<CargoClass> cargoClass, Ref<UnitClass> unitClass,
                                         std::optional<int> count) {
    AnnounceCredits(ToInt(value));
    if (const Ref<Faction> faction = GetLocalFaction())
        faction->RegisterTaxedTradeWithFaction(station, station ? station->GetFaction() : Ref<Faction>(), value, type,
                                               cargoClass, unitClass, count);
}

void EngineKVO::RegisterPlayerTrade(Ref<Unit> station, float value, FactionTransactionType type,
                                    Ref<CargoClass> cargoClass, Ref<UnitClass> unitClass, std::optional<int> count) {
    AnnounceCredits(ToInt(value));
    if (const Ref<Faction> faction = GetLocalFaction())
        faction->RegisterNormalTradeWithFaction(station, station ? station->GetFaction() : Ref<Faction>(), value, type,
                                                cargoClass, unitClass, count);
}

void EngineKVO::AddCreditsToPlayerFactionWithMsg(int credits, FactionTransactionType type, Ref<Faction> otherFaction,
                                                 Ref<Unit> location, Ref<CargoClass> cargoClass) {
    if (credits == 0 || !localPlayer) return;
    // Applied before the announcement, so listeners to PlayerCreditsDeal run after the
    // transaction, the reverse of the two trade methods.
    GetLocalFaction()->ApplyTransaction(credits, type, otherFaction, location, cargoClass);
    AnnounceCredits(credits);
}

// The other overloads end here after unpacking the item or filling in the player's unit. A zero
// quantity leaves both bay and screen untouched.
void EngineKVO::TransferToPlayerCargoWithMsg(Unit& target, CargoClass& cargoClass, int quantity, bool ignoreCapacity) {
    if (quantity == 0) return;
    target.GetCargoBayComponent()->AddToCargo(cargoClass, quantity, ignoreCapacity);
    ShowPlayerCargoTfrMsg(cargoClass, quantity);
}

void EngineKVO::TransferToPlayerCargoWithMsg(Unit& target, const CargoBayItem& item, bool ignoreCapacity) {
    TransferToPlayerCargoWithMsg(target, *item.cargoClass, item.Quantity, ignoreCapacity);
}

void EngineKVO::TransferToPlayerCargoWithMsg(CargoClass& cargoClass, int quantity, bool ignoreCapacity) {
    TransferToPlayerCargoWithMsg(*GetPlayerUnit(), cargoClass, quantity, ignoreCapacity);
}

void EngineKVO::TransferToPlayerCargoWithMsg(const CargoBayItem& item, bool ignoreCapacity) {
    TransferToPlayerCargoWithMsg(*GetPlayerUnit(), item, ignoreCapacity);
}

void EngineKVO::ShowPlayerCargoTfrMsg(const CargoClass& cargoClass, int quantity) {
    if (quantity == 0) return;
    const char* verb = quantity > 0 ? "Added" : "Removed";
    // Widened before abs, since the magnitude of the lowest int does not fit in an int. For a
    // class named Ore, -3 gives "3x Ore Removed" and 1 gives "Ore Added" without a number.
    const std::int64_t amount = std::abs(std::int64_t{quantity});
    Notices::Show(amount > 1 ? Format("{0}x {1} {2}", amount, cargoClass.ClassName, verb)
                             : Format("{0} {1}", cargoClass.ClassName, verb));
}

void EngineKVO::UnloadPassengersFromPlayerUnit(Unit& playerUnit, Unit& dock) {
    float fare = 0;
    int delivered = 0;
    // Loops over a copy, so it holds even if a delivery changes the unit's own list. Fare and head
    // count are read before DeliverPassengers, so they don't depend on what delivery does to the
    // group.
    for (const auto& group : std::vector(playerUnit.GetComponents()->GetPassengerGroups())) {
        if (group->Destination != dock) continue;
        fare += static_cast<float>(group->GetCachedRevenueOrCalculate().value_or(0));
        delivered += group->PassengerCount;
        group->DeliverPassengers();
    }
    // Tests passengers, not money: groups of 3 and 2, with a fare of 120 and no known fare, give
    // "5 passengers removed" and a trade of 120.
    if (delivered == 0) return;
    Notices::Show(Format("{0} passengers removed", delivered));
    RegisterTaxedPlayerTrade(dock, fare, FactionTransactionType::PassengerFare, {}, {}, delivered);
}

void EngineKVO::HandleCargoTractoredByUnit(Cargo& cargo, Ref<Faction> cargoOwnerFaction, CargoClass& cargoClass,
                                           Unit& collectingUnit, int desiredQuantity, int transferredUnits) {
    // Runs even when nothing was transferred, so the active order also hears of an attempt that
    // moved no cargo.
    if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(collectingUnit)) {
        fleet->InvalidateCargoUsageStats();
        if (const Ref<ActiveFleetOrder> order = fleet->GetActiveOrder())
            order->OnCargoCollectedByShip(collectingUnit, cargo);
    }

    const Ref<Faction> collector = collectingUnit.GetFaction();
    if (transferredUnits != 0 && collector && cargoOwnerFaction && collector != cargoOwnerFaction &&
        cargoOwnerFaction->IsValidInGame()) {
        // Multiplied in 64 bits before it is narrowed: 100000 units at a price of 50000 make
        // 5000000000, more than a 32-bit int can hold.
        cargoOwnerFaction->HandleCargoStolen(collector, collectingUnit,
                                             SaturateToInt(std::int64_t{transferredUnits} * cargoClass.BasePrice));
    }

    if (Port<IFlightView>::Get() && UnitExtensions::IsPilottedByPlayer(collectingUnit)) {
        // Both notices can appear: wanting 10 and getting 4 shows the added cargo and then the
        // full bay. Getting all 10 still reports a full bay if they used up the last space.
        if (transferredUnits > 0) ShowPlayerCargoTfrMsg(cargoClass, transferredUnits);
        if (transferredUnits < desiredQuantity || collectingUnit.GetCargoBayComponent()->IsFull())
            Notices::Show("Cargo Bay Full");
    }

    constexpr float AudibleDistance = 3500;
    const Vector3 position = collectingUnit.GetObject().GetPosition();
    const Vector3 toCamera = GameController::Instance()->GetMainCamera()->GetObject().GetPosition() - position;
    // Height is flattened out, so a camera far above the unit still counts as near. Only the
    // horizontal distance is held against the limit.
    if (transferredUnits != 0 && collectingUnit.IsActiveInEngine() && Length(WithY(toCamera, 0)) < AudibleDistance)
        PlayCollectCargoAudio(position);
}
