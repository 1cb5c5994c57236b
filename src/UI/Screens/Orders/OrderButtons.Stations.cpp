/*
 * Runs the order flows that need more than one choice: a trade between two stations, a new station
 * and a patrol route. Steps open the next screen with a callback that leads back to the button,
 * and what was chosen earlier waits there in buyLocation, sellLocation and unitClassToBuild. The
 * steps must therefore run in order, since the later filters and the final order read those
 * members. A choice can go stale while a screen is open, so the last steps of trading and building
 * test it again before calling Issue.
 */
#include "UI/Screens/Orders/OrderButtons.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Orders/NewOrderTarget.h"
#include "UI/Screens/Orders/OrdersHelper.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UIController.h"

DESCRIBE(ManualTradeOrderButton) {}
DESCRIBE(BuildStationOrderButton) {}
DESCRIBE(PatrolOrderButton) {}

// Manual trade

void ManualTradeOrderButton::OnButtonClick() {
    ShowUniverseMap("Select buy location sector", FirstMapView::SelectAndCentre,
                    [button = Me(*this)](UniverseMapScreen&, Sector& sector) {
                        if (button) button->BuyLocationSectorPicked(sector);
                    });
}

// Shared by both station picks; `predicate` holds what differs between them. Drawing is wider than
// picking: the ordered ships and the units the map always shows stay visible, but a pick must
// allow docking, have a cargo trader and pass the predicate.
void ManualTradeOrderButton::ShowStationMap(Sector& sector, const std::string& title,
                                            std::function<bool(Unit&)> predicate, ItemCallback picked) {
    const std::shared_ptr<NewOrderTarget> target = GetOrderTarget();
    // The lambda shares ownership of the order target, so the target lives as long as the map's
    // filters do.
    const auto canDock = [target](Unit& unit) { return target && OrdersHelper::CanOrderDockAtTarget(*target, unit); };
    ShowSectorMap(
        sector, title,
        [target, canDock, predicate](Unit& unit) {
            return SectorMap::AlwaysShowUnitOnMap(unit) || (target && target->IsUnitOrdered(unit)) ||
                   (canDock(unit) && predicate(unit));
        },
        [canDock, predicate](const SectorMapSelectionItem& item) {
            return item.unit && canDock(*item.unit) && item.unit->GetCargoTrader() && predicate(*item.unit);
        },
        std::move(picked));
}

void ManualTradeOrderButton::BuyLocationSectorPicked(Ref<Sector> sector) {
    if (!sector) return OnOrderCancelled();
    const auto sellsSomething = [](Unit& unit) {
        const Ref<CargoTrader> trader = unit.GetCargoTrader();
        return trader && !trader->GetSoldTradableCargoClasses().empty();
    };
    ShowStationMap(*sector, "Select buy location", sellsSomething,
                   [button = Me(*this)](SectorMapForm&, const SectorMapSelectionItem& item) {
                       if (button) button->BuyLocationSectorMapItemPicked(item);
                   });
}

void ManualTradeOrderButton::BuyLocationSectorMapItemPicked(const SectorMapSelectionItem& item) {
    if (!item.unit) return OnOrderCancelled();
    // Stored before the next map opens, because the sell station's filter compares against this
    // unit's trader.
    buyLocation = item.unit;
    ShowUniverseMap("Select sell location sector", FirstMapView::SelectAndCentre,
                    [button = Me(*this)](UniverseMapScreen&, Sector& sector) {
                        if (button) button->SellLocationSectorPicked(sector);
                    });
}

// Tells whether the unit buys at least one cargo that the buy location sells. Example: it buys ids
// 3 and 7 and the buy location sells 7; id 3 finds no match, 7 does and ends the loop with true.
// Ids without a cargo class are passed over, and a missing trader on either side gives false.
bool ManualTradeOrderButton::SellsSomethingBoughtThere(Unit& unit) const {
    const Ref<CargoTrader> trader = unit.GetCargoTrader();
    const Ref<CargoTrader> seller = buyLocation ? buyLocation->GetCargoTrader() : nullptr;
    if (!trader || !seller) return false;
    const EngineKVO& engine = *EngineKVO::Instance();
    for (const int id : trader->GetBoughtTradableCargoClasses())
        if (const Ref<CargoClass> cargoClass = engine.GetCargoClassById(id);
            cargoClass && seller->IsSellerOf(*cargoClass))
            return true;
    return false;
}

void ManualTradeOrderButton::SellLocationSectorPicked(Ref<Sector> sector) {
    if (!sector) return OnOrderCancelled();
    const Ref<ManualTradeOrderButton> button = Me(*this);
    ShowStationMap(
        *sector, "Select sell location",
        [button](Unit& unit) { return button && button->SellsSomethingBoughtThere(unit); },
        [button](SectorMapForm&, const SectorMapSelectionItem& item) {
            if (button) button->SellLocationSectorMapItemPicked(item);
        });
}

void ManualTradeOrderButton::SellLocationSectorMapItemPicked(const SectorMapSelectionItem& item) {
    if (!item.unit) return OnOrderCancelled();
    sellLocation = item.unit;
    OfferCargo();
}

// Offers the cargos that one station sells and the other buys: with 2, 5 and 7 sold and 5, 7 and 9
// bought, the picker lists 5 and 7. If either station has gone or has no trader the list stays
// empty, which ends the flow with the same message as two stations with nothing in common.
void ManualTradeOrderButton::OfferCargo() {
    std::vector<std::shared_ptr<CargoPickerItem>> items;
    const Ref<CargoTrader> seller = buyLocation ? buyLocation->GetCargoTrader() : nullptr;
    const Ref<CargoTrader> buyer = sellLocation ? sellLocation->GetCargoTrader() : nullptr;
    if (seller && buyer) {
        const EngineKVO& engine = *EngineKVO::Instance();
        for (const int id : seller->GetSoldTradableCargoClasses()) {
            const Ref<CargoClass> cargoClass = engine.GetCargoClassById(id);
            if (!cargoClass || !buyer->GetBoughtTradableCargoClasses().contains(id)) continue;
            auto item = std::make_shared<CargoPickerItem>();
            item->cargoClass = cargoClass;
            // The quantity is what the buy location holds when the list is built. The picker
            // forbids choosing an amount, and the order receives the cargo class alone.
            item->MaxQuantity = UnitExtensions::GetCargoCountOf(*buyLocation, *cargoClass);
            items.push_back(item);
        }
    }
    if (items.empty()) {
        OnOrderCancelled();
        UIController::Instance()->ShowMessageBox("There is no cargo that can be traded", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return;
    }
    ScreenNavigatorExtensions::ShowCargoPickerScreen(
        std::move(items),
        [button = Me(*this)](CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result) {
            if (button) button->CargoPickerItemPicked(picker, result);
        },
        "Select cargo to trade....", false, [](CargoPickerScreen& picker) { picker.AllowPickQuantity = false; });
}

void ManualTradeOrderButton::CargoPickerItemPicked(CargoPickerScreen& picker,
                                                   const std::optional<CargoPickerResult>& result) {
    // Leaving the picker without a choice closes just the picker and does not report a cancelled
    // order; a lost station, by contrast, does cancel it.
    if (!result || !result->cargoClass) return picker.CloseIfCurrent();
    if (!buyLocation || !sellLocation) return OnOrderCancelled();  // a station went while the player chose
    Unit& buy = *buyLocation;
    Unit& sell = *sellLocation;
    Issue([&](bool stack) { OrdersHelper::OrderManualTrade(Target(), buy, sell, result->cargoClass, stack); });
}

// Building a station

bool BuildStationOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable() || !OrderedFleetIsMobile()) return false;
    // A station needs one builder: a single fleet, or one ship with no fleet beside it. Two
    // separate ships give no fleet and two units, so the button stays off.
    return Target().GetSingleFleet() || (Target().GetOrderedFleets().empty() && Target().GetOrderedUnits().size() == 1);
}

void BuildStationOrderButton::OnButtonClick() {
    ScreenNavigatorExtensions::ShowCustomBuildModeScreen([button = Me(*this)](auto&, UnitClass& unitClass) {
        if (button) button->BuildModeScreenItemSelected(unitClass);
    });
}

void BuildStationOrderButton::BuildModeScreenItemSelected(UnitClass& unitClass) {
    unitClassToBuild = unitClass;
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    // Credits equal to the cost are enough: 500 against a cost of 500 goes on, 499 cancels.
    // Nothing is charged in this step.
    if (!faction || faction->GetCredits() < unitClass.SaleCost) {
        // The flow's end closes the screens it opened, so the box that tells why comes after it, over what is left.
        OnOrderCancelled();
        return UIController::Instance()->ShowInsufficientCreditsMessageBox();
    }
    ShowUniverseMap("Select sector to build in", FirstMapView::SelectAndCentre,
                    [button = Me(*this)](UniverseMapScreen& map, Sector& sector) {
                        if (button) button->SectorPicked(map, sector);
                    });
}

void BuildStationOrderButton::SectorPicked(UniverseMapScreen&, Ref<Sector> sector) {
    if (!sector) return OnOrderCancelled();
    const Ref<BuildStationOrderButton> button = Me(*this);
    // Replaces the inherited step in order to pass an empty display filter and the building title;
    // selection still goes through CanSelect.
    ShowSectorMap(
        *sector, "Select build location", {},
        [button](const SectorMapSelectionItem& item) { return button && button->CanSelect(item); },
        [button](SectorMapForm& form, const SectorMapSelectionItem& item) {
            if (button) button->SectorMapItemPicked(form, item);
        });
}

// With no fleet left to build it (the lone ship was lost, or joined a fleet), no order is given and nothing charged.
void BuildStationOrderButton::SectorMapItemPicked(SectorMapForm&, const SectorMapSelectionItem& item) {
    if (!unitClassToBuild || !item.sector || !CanSelect(item)) return;
    std::string reason;
    // A refused position shows the validator's reason and returns without cancelling, so the
    // chosen class stays stored for another try.
    if (!BuildStationValidator::CanBuild(*unitClassToBuild, *item.sector, item.SectorPosition, reason)) {
        UIController::Instance()->ShowMessageBox(reason, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
        return;
    }
    const NewOrderTarget& target = Target();
    if (target.GetSingleFleet() || (target.GetOrderedFleets().empty() && target.GetOrderedUnits().size() == 1)) {
        // Fleets are asked for only now, after the position was accepted, so a refused place
        // creates none.
        const std::vector<Ref<Fleet>> fleets = target.CreateAndReturnFleets();
        if (!fleets.empty() && fleets.front()) {
            Fleet& fleet = *fleets.front();
            UnitClass& unitClass = *unitClassToBuild;
            Issue([&](bool stack) {
                OrdersHelper::OrderBuildStation(fleet, unitClass, item.sector, item.SectorPosition, stack);
            });
            return;
        }
    }
    OnOrderCancelled();
}

// Patrol

bool PatrolOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrderedFleetIsMobile();
}

void PatrolOrderButton::OnButtonClick() {
    const std::vector<Ref<Sector>>& sectors = Target().GetSectors();
    const Ref<Sector> first = sectors.empty() ? nullptr : sectors.front();
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen([&](PatrolOrderCreatorScreen& editor) {
        // The subscription keeps its own handle and tests it, because the route may be confirmed
        // after this method has returned. The outer lambda borrows `first` and so has to run
        // before that.
        editor.OnPatrolRouteConfirmed.Subscribe([self = Ref<PatrolOrderButton>(*this)](const PatrolNodes& route,
                                                                                       bool isLoop, bool repeat) {
            if (!self) return;
            self->Issue([&](bool stack) { OrdersHelper::OrderPatrol(self->Target(), route, isLoop, repeat, stack); });
        });
        editor.SelectSector(first);
    });
}
