/*
 * Drives the order buttons from a table: a button's Order picks a Kind, which holds the rule that
 * enables it and the flow a click starts. ButtonClick tests the rule again and hands the Kind to
 * Run, which starts a unit pick, a sector pick or the kind's own function. Flows chain screens
 * through callbacks that hold a handle to the button, and they give their order through Issue.
 * Choices made along the way wait in the button's firstPick, secondPick and classPick, so those
 * steps depend on their sequence.
 */
#include "UI/Screens/Orders/OrderButtons.h"

#include <algorithm>
#include <array>

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UIController.h"

namespace {

using O = OrderButtonOrder;
using T = OrderButtonTarget;

// The names of the kinds: an order, and the unit it acts on for the orders given at once.
struct NamedKind {
    // Order and target together identify a button. One order can carry several names, as Dock
    // does: with MyStation it is DockAtMyStationOrderButton, with Me it is DockWithMeOrderButton.
    std::string_view name;
    OrderButtonOrder order;
    OrderButtonTarget target;
};

// GetKindName takes the first row in which both order and target match, so a pair may stand here
// once. A new order also needs a row in the table inside OrderKinds::Of; this list gives it a
// name, that one its behaviour.
constexpr std::array kNames{
    // at once
    NamedKind{"AttackMyTargetOrderButton", O::AttackMyTarget, T::MyTarget},
    NamedKind{"DockOrderButton", O::Dock, T::None},
    NamedKind{"DockAtMyStationOrderButton", O::Dock, T::MyStation},
    NamedKind{"DockAtMyTargetOrderButton", O::Dock, T::MyTarget},
    NamedKind{"DockAtMyWaypointOrderButton", O::Dock, T::MyWaypoint},
    NamedKind{"DockWithMeOrderButton", O::Dock, T::Me},
    NamedKind{"FollowOrderButton", O::Follow, T::None},
    NamedKind{"FollowMeOrderButton", O::Follow, T::Me},
    NamedKind{"FollowMyTargetOrderButton", O::Follow, T::MyTarget},
    NamedKind{"MoveToUnitOrderButton", O::MoveToUnit, T::None},
    NamedKind{"MoveToMyTargetOrderButton", O::MoveToUnit, T::MyTarget},
    NamedKind{"ProtectOrderButton", O::Protect, T::None},
    NamedKind{"ProtectMeOrderButton", O::Protect, T::Me},
    NamedKind{"ProtectMyTargetOrderButton", O::Protect, T::MyTarget},
    NamedKind{"EnterMyTargetWormholeOrderButton", O::EnterWormholeAtOnce, T::MyTarget},
    NamedKind{"EnterMyWaypointWormholeOrderButton", O::EnterWormholeAtOnce, T::MyWaypoint},
    NamedKind{"ExploreOrderButton", O::Explore, T::None},
    NamedKind{"MineAsteroidsOrderButton", O::MineAsteroids, T::None},
    NamedKind{"MoveToMyWaypointOrderButton", O::MoveToMyWaypoint, T::MyWaypoint},
    NamedKind{"RepairAtNearestOrderButton", O::RepairAtNearest, T::None},
    NamedKind{"ReturnToBaseOrderButton", O::ReturnToBase, T::None},
    NamedKind{"TransportPassengersOrderButton", O::TransportPassengers, T::None},
    NamedKind{"UndockOrderButton", O::Undock, T::None},
    NamedKind{"WaitForAutoRepairOrderButton", O::WaitForAutoRepair, T::None},
    NamedKind{"CollectCargoInCurrentSectorOrderButton", O::CollectCargoHere, T::None},
    // after a pick on the maps
    NamedKind{"CollectCargoInSectorOrderButton", O::CollectCargoInSector, T::None},
    NamedKind{"ExploreSectorOrderButton", O::ExploreSector, T::None},
    NamedKind{"MineAsteroidsInSectorButton", O::MineAsteroidsInSector, T::None},
    NamedKind{"MoveToSectorOrderButton", O::MoveToSector, T::None},
    NamedKind{"AttackOrderButton", O::Attack, T::None},
    NamedKind{"ClaimUnitOrderButton", O::ClaimUnit, T::None},
    NamedKind{"CollectCargoOrderButton", O::CollectCargo, T::None},
    NamedKind{"DockAtOrderButton", O::DockAt, T::None},
    NamedKind{"EnterWormholeOrderButton", O::EnterWormhole, T::None},
    NamedKind{"FollowCustomOrderButton", O::FollowCustom, T::None},
    NamedKind{"MineAsteroidOrderButton", O::MineAsteroid, T::None},
    NamedKind{"MoveToOrderButton", O::MoveTo, T::None},
    NamedKind{"ProtectTargetOrderButton", O::ProtectTarget, T::None},
    NamedKind{"RearmAtOrderButton", O::RearmAt, T::None},
    NamedKind{"RepairAtOrderButton", O::RepairAt, T::None},
    // trade
    NamedKind{"AutonomousTradeOrderButton", O::AutonomousTrade, T::None},
    NamedKind{"TradeCargoTypesOrderButton", O::TradeCargoTypes, T::None},
    NamedKind{"SellAllCargoOrderButton", O::SellAllCargo, T::None},
    NamedKind{"SellCargoTypeOrderButton", O::SellCargoType, T::None},
    NamedKind{"ManualTradeOrderButton", O::ManualTrade, T::None},
    // dialogs of their own
    NamedKind{"BuildStationOrderButton", O::BuildStation, T::None},
    NamedKind{"MergeWithFleetOrderButton", O::MergeWithFleet, T::None},
    NamedKind{"ProtectFleetOrderButton", O::ProtectFleet, T::None},
    NamedKind{"RearmAtNearestOrderButton", O::RearmAtNearest, T::None},
    NamedKind{"PatrolOrderButton", O::Patrol, T::None},
};

Ref<Unit> PlayerUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetPlayerUnit() : nullptr;
}

Ref<GamePlayer> Player() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalPlayer() : nullptr;
}

// Stricter than the wormhole pick on the map, which looks at type and component: this unit comes
// from the HUD target or a waypoint, with no map filter in front, so validity and destruction are
// tested too. A null unit stops the chain at its first test.
bool IsLiveWormhole(Ref<Unit> unit) {
    return unit && unit->GetUnitType() == UnitType::Wormhole && unit->IsValid() && !unit->IsDestroyed() &&
           unit->GetWormholeComponent();
}

SectorTarget TargetOfUnit(Unit& unit) {
    SectorTarget target;
    target.TargetUnit = unit;
    target.HadSceneObject = true;
    return target;
}

// Every trading button wants ships that can fly and dock.
bool CanTrade(const NewOrderTarget& target) { return target.AllUnitsMobile() && target.AllUnitsCanDock(); }

// Offers the classes sorted by name, and hands the player's choice on.
void PickCargoTypes(std::vector<Ref<CargoClass>> classes,
                    std::function<void(const std::vector<Ref<CargoClass>>&)> picked) {
    // Stable, so classes with equal names keep the order in which the caller listed them.
    std::ranges::stable_sort(
        classes, [](const Ref<CargoClass>& a, const Ref<CargoClass>& b) { return a->ClassName < b->ClassName; });
    ScreenNavigatorExtensions::ShowMultiCargoPickerScreen([&](MultiCargoPickerScreen& picker) {
        picker.TitleLabel->SetText("Select cargo types...");
        // Closing the picker without a result reaches the caller as an empty list, the same as a
        // result with no classes. Both callers take an empty list as a cancelled order, so they
        // need one test.
        picker.Finished.Subscribe(
            [picked](MultiCargoPickerScreen&, const std::optional<MultiCargoPickerResult>& result) {
                picked(result ? result->CargoClasses : std::vector<Ref<CargoClass>>());
            });
        for (const Ref<CargoClass>& cargoClass : classes)
            if (cargoClass)
                picker.Items.push_back(std::make_shared<MultiCargoPickerItem>(MultiCargoPickerItem{cargoClass}));
    });
}

// Keeps the sequence in which FleetsHelper lists the fleets and drops those already under the
// order target, so a fleet is not offered itself to join or protect.
std::vector<Ref<Fleet>> OtherPlayerFleets(const NewOrderTarget& target) {
    std::vector<Ref<Fleet>> fleets;
    for (const Ref<Fleet>& fleet : FleetsHelper::GetOrderedPlayerFleets(true))
        if (!target.IsFleetOrdered(fleet)) fleets.push_back(fleet);
    return fleets;
}

}  // namespace

// The kinds of order button: each order's rule, beyond the base rule, and its flow. A flow that picks a unit or a
// sector on the maps is data; the others are functions of their own.
struct OrderKinds {
    // How the first map of a flow opens: selecting and centring on the order target's first sector, only centring on
    // it, or selecting it only when the target lies in one sector.
    enum class FirstMapView { SelectAndCentre, CentreOnly, SelectAndCentreWhenSingle };

    // Which units a sector map of a unit pick draws beside its own choice: those the map prefers for the order
    // target, or those it always draws and the ordered units; each with the units that `also` accepts.
    enum class Shown { Preferred, AlwaysAndOrdered };

    using Accepts = bool (*)(const NewOrderTarget&, Unit&);
    using Rule = bool (*)(const OrderButton&);
    using Click = void (*)(OrderButton&);
    using UnitOrder = void (*)(const NewOrderTarget&, Unit&, bool stack);
    using Picked = void (*)(OrderButton&, Unit&);  // asks on before the order

    // A pick is held by reference in the callbacks of the maps, which outlive the call that opened
    // them, so a UnitPick handed to PickUnit must have static storage, as the constants in Of
    // have. It needs either `order` or `picked`; if `picked` is set, `order` is not called.
    struct UnitPick {
        const char* title;
        FirstMapView view = FirstMapView::SelectAndCentre;
        Accepts accepts;  // which units may be picked
        Shown shown;
        Accepts also = nullptr;     // none adds nothing to the map's own choice
        UnitOrder order = nullptr;  // given on the unit picked
        Picked picked = nullptr;    // in place of `order`
    };

    // Most picks test a unit once, both to let it be picked and to draw it, and give their order on it.
    static constexpr UnitPick TestedPick(const char* title, Shown shown, Accepts test, UnitOrder order,
                                         FirstMapView view = FirstMapView::SelectAndCentre) {
        // Because `accepts` and `also` are one test, a unit that can be picked is also drawn.
        // Picks that draw by another test than they pick by, or that ask on before the order, are
        // written out field by field.
        return {.title = title, .view = view, .accepts = test, .shown = shown, .also = test, .order = order};
    }

    // Held by reference in the map's callback as well, so it too needs static storage. The order
    // function is a plain pointer, which a lambda without captures converts to; whatever it needs
    // has to come in as an argument.
    struct SectorPick {
        FirstMapView view;
        bool clearsCallback;  // a second confirmation gives no second order
        void (*order)(const NewOrderTarget&, Sector&, bool stack);
    };

    // Run looks at unitPick first, then sectorPick, then click, so a row needs just one of them.
    // Rows that use a pick pass nullptr for click; a row with none of the three does nothing when
    // clicked, as None does.
    struct Kind {
        OrderButtonOrder order;
        Rule interactable;
        Click click = nullptr;
        const UnitPick* unitPick = nullptr;
        const SectorPick* sectorPick = nullptr;
    };

    // Returns a reference into a static table, so the row may be kept after the call. Throws
    // std::out_of_range for an order with no matching row.
    static const Kind& Of(OrderButtonOrder order);
    static void Run(OrderButton& button, const Kind& kind);

    // Rules
    static bool Mobile(const OrderButton& b) { return b.OrderedFleetIsMobile(); }
    // Rules are called from ShouldBeInteractable after it has found the order target present,
    // valid and open to another order, so they read OrderTarget() without testing it.
    static bool MobileMiner(const OrderButton& b) {
        return b.OrderedFleetIsMobile() && b.OrderTarget().AnyUnitHasMiningEquipment();
    }
    static bool MobileCollector(const OrderButton& b) {
        return b.OrderedFleetIsMobile() && b.OrderTarget().AnyUnitHasTractorBeam();
    }
    // Asks nothing about mobility: a group that can dock as a whole passes, while one ship that
    // cannot dock disables the button.
    static bool CanDock(const OrderButton& b) { return b.OrderTarget().AllUnitsCanDock(); }
    static bool Trader(const OrderButton& b) { return CanTrade(b.OrderTarget()); }

    // The maps
    static void ShowUniverseMap(OrderButton& button, const std::string& title, FirstMapView view,
                                std::function<void(UniverseMapScreen&, Sector&)> picked);
    static void ShowSectorMap(Sector& sector, const std::string& title, std::function<bool(Unit&)> display,
                              std::function<bool(const SectorMapSelectionItem&)> selectable,
                              std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> picked);
    static void PickUnit(OrderButton& button, const UnitPick& pick);
    static void PickSector(OrderButton& button, const SectorPick& pick);

    // Flows of their own
    static void MoveTo(OrderButton& button);
    static void ManualTrade(OrderButton& button);
    static void ShowStationMap(OrderButton& button, Sector& sector, const std::string& title,
                               std::function<bool(Unit&)> predicate,
                               std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> picked);
    static bool SellsSomethingBoughtThere(const OrderButton& button, Unit& unit);
    static void OfferCargo(OrderButton& button);
    static void BuildStation(OrderButton& button);
    static void BuildStationClassPicked(OrderButton& button, UnitClass& unitClass);
    // One fleet passes, and so does one ship with no fleet; two loose ships fail, having no fleet
    // and two units. Asked by the button's rule and again when the position is picked.
    static bool IsLoneBuilder(const NewOrderTarget& target) {
        return target.GetSingleFleet() || (target.GetOrderedFleets().empty() && target.GetOrderedUnits().size() == 1);
    }
    static void BuildStationPositionPicked(OrderButton& button, const SectorMapSelectionItem& item);
    static void PickFleet(OrderButton& button, std::vector<Ref<Fleet>> fleets, const char* title,
                          void (*order)(const NewOrderTarget&, Fleet&, bool stack));
    static void Patrol(OrderButton& button);
};

// The flows

void OrderKinds::ShowUniverseMap(OrderButton& button, const std::string& title, FirstMapView view,
                                 std::function<void(UniverseMapScreen&, Sector&)> picked) {
    // Without an order target the list is empty, and nothing is selected or centred by this
    // function. With a target, its first sector stands for the whole group, even when the ships
    // are spread over several.
    const std::shared_ptr<NewOrderTarget> target = button.GetOrderTarget();
    const std::vector<Ref<Sector>> sectors = target ? target->GetSectors() : std::vector<Ref<Sector>>();
    // For a target in sectors A and B, SelectAndCentre gives select and centre true, CentreOnly
    // gives false and true, and SelectAndCentreWhenSingle false and false. With A alone the last
    // one gives true and true.
    const bool select = !sectors.empty() && (view == FirstMapView::SelectAndCentre ||
                                             (view == FirstMapView::SelectAndCentreWhenSingle && sectors.size() == 1));
    const bool centre = view != FirstMapView::SelectAndCentreWhenSingle || select;
    // The two lambdas use the locals and parameters by reference, and the first moves from
    // `picked`, so it must run just once, and both before this function returns.
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(
        [&](UniverseMapScreen& map) {
            map.SetTitle(title);
            map.AllowSectorSelection = true;
            map.EnabledSectors = OrdersHelper::GetPlayerUniverseMapPickableSectors();
            map.ShowSelectedSectorInfo = false;
            map.SectorSelectedCallback = std::move(picked);
            if (select) map.SelectSector(sectors.front());
            map.RestrictNavigationAway();
        },
        [&](UniverseMapScreen& map) {
            if (centre && !sectors.empty()) map.CenterOnSector(sectors.front());
        });
}

void OrderKinds::ShowSectorMap(Sector& sector, const std::string& title, std::function<bool(Unit&)> display,
                               std::function<bool(const SectorMapSelectionItem&)> selectable,
                               std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> picked) {
    ScreenNavigatorExtensions::ShowSectorMapScreen(sector, [&](SectorMapScreen& screen) {
        SectorMapForm& form = *screen.sectorMapForm;
        form.SetTitle(title);
        form.AllowSelectionConfirm = true;
        // The three callbacks are moved into the map and its form, which then own them and the
        // handles they hold. An empty `display` leaves the map without a custom display filter, as
        // MoveTo and the station build do.
        screen.GetSectorMap().CustomUnitDisplayFilter = std::move(display);
        screen.GetSectorMap().CustomSelectionFilter = std::move(selectable);
        form.SelectedCallback = std::move(picked);
        screen.RestrictNavigationAway();
    });
}

// A sector on the universe map, then a unit of that sector that the order accepts.
void OrderKinds::PickUnit(OrderButton& button, const UnitPick& pick) {
    ShowUniverseMap(button, "Select Sector", pick.view, [self = Ref(button), &pick](UniverseMapScreen&, Sector& s) {
        if (!self) return;
        const Ref<Sector> sector(s);
        if (!sector) return self->OnOrderCancelled();
        // The selection filter asks the button for its order target each time it runs, while the
        // display filter below keeps the target it had when the map opened. A target replaced
        // meanwhile thus affects what can be picked, but not what is drawn.
        const auto selectable = [self, &pick](const SectorMapSelectionItem& item) {
            const std::shared_ptr<NewOrderTarget> target = self ? self->GetOrderTarget() : nullptr;
            return target && item.unit && pick.accepts(*target, *item.unit);
        };
        std::function<bool(Unit&)> display = [target = self->GetOrderTarget(), &pick](Unit& unit) {
            if (!target) return false;
            const bool also = pick.also && pick.also(*target, unit);
            // The conditional binds more loosely than ||, so `also` is added in both branches.
            // Example: for a dock order, an ordered ship that cannot be docked at is still drawn
            // by IsUnitOrdered, though `accepts` refuses it as a pick.
            return pick.shown == Shown::Preferred
                       ? SectorMap::PreferToShowUnitOnMap(unit, *target) || also
                       : SectorMap::AlwaysShowUnitOnMap(unit) || target->IsUnitOrdered(unit) || also;
        };
        ShowSectorMap(*sector, pick.title, std::move(display), selectable,
                      [self, selectable, &pick](SectorMapForm&, const SectorMapSelectionItem& item) {
                          if (!self) return;
                          // The filter runs again on the confirmed item, because the unit or the
                          // order target may have changed since it was drawn; a pick that no
                          // longer passes cancels.
                          if (!item.unit || !selectable(item)) return self->OnOrderCancelled();
                          // Rearming takes this way out: it asks for a share of cargo space first
                          // and calls Issue itself once the answer is there.
                          if (pick.picked) return pick.picked(*self, *item.unit);
                          Unit& unit = *item.unit;
                          self->Issue([&](bool stack) { pick.order(self->OrderTarget(), unit, stack); });
                      });
    });
}

// A whole sector on the universe map.
void OrderKinds::PickSector(OrderButton& button, const SectorPick& pick) {
    ShowUniverseMap(button, "Select Sector", pick.view, [self = Ref(button), &pick](UniverseMapScreen& map, Sector& s) {
        if (!self) return;
        const Ref<Sector> sector(s);
        if (!sector) return self->OnOrderCancelled();
        if (pick.clearsCallback) map.SectorSelectedCallback = {};
        Sector& picked = *sector;
        self->Issue([&](bool stack) { pick.order(self->OrderTarget(), picked, stack); });
    });
}

// A unit or a free position of a sector.
void OrderKinds::MoveTo(OrderButton& button) {
    ShowUniverseMap(
        button, "Select Sector", FirstMapView::SelectAndCentre, [self = Ref(button)](UniverseMapScreen&, Sector& s) {
            if (!self) return;
            const Ref<Sector> sector(s);
            if (!sector) return self->OnOrderCancelled();
            // Ordered ships are refused, as they cannot be their own goal. HadUnit separates two
            // kinds of item without a unit: false is free space and can be a goal, true means that
            // the unit there has gone since, and that spot must not pass for free space.
            const auto selectable = [self](const SectorMapSelectionItem& item) {
                const std::shared_ptr<NewOrderTarget> target = self ? self->GetOrderTarget() : nullptr;
                return item.unit ? target && !target->IsUnitOrdered(item.unit) : !item.HadUnit;
            };
            ShowSectorMap(*sector, "Select target to move to", {}, selectable,
                          [self](SectorMapForm&, const SectorMapSelectionItem& item) {
                              if (!self) return;
                              SectorTarget target;
                              // The filter is not run again here; instead the three cases are told
                              // apart. A live unit becomes a target that holds the unit, a free
                              // position one made from sector and place, and a unit that has
                              // vanished cancels.
                              if (item.unit) {
                                  target.TargetUnit = item.unit;
                                  target.HadSceneObject = true;
                              } else if (item.sector && !item.HadUnit) {
                                  target = SectorTarget::FromSectorPosition(item.sector, item.SectorPosition);
                              } else {
                                  return self->OnOrderCancelled();  // the unit picked has gone
                              }
                              self->Issue([&](bool stack) {
                                  OrdersHelper::OrderMoveToSectorTarget(self->OrderTarget(), target, stack);
                              });
                          });
        });
}

// A route the player draws: where to buy, where to sell, and one cargo.

void OrderKinds::ShowStationMap(OrderButton& button, Sector& sector, const std::string& title,
                                std::function<bool(Unit&)> predicate,
                                std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> picked) {
    const std::shared_ptr<NewOrderTarget> target = button.GetOrderTarget();
    const auto canDock = [target](Unit& unit) { return target && OrdersHelper::CanOrderDockAtTarget(*target, unit); };
    // Two filters from the same parts. An ordered ship is drawn but cannot be chosen unless it too
    // allows docking, trades and passes the predicate, and a unit that is neither ordered nor
    // always shown is drawn only if it passes both docking and predicate.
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

bool OrderKinds::SellsSomethingBoughtThere(const OrderButton& button, Unit& unit) {
    // Walks what this unit buys and asks whether firstPick sells it, stopping at the first match.
    // With ids 4 and 6 bought here and 6 sold there, 4 fails and 6 returns true. If firstPick has
    // gone, `seller` is null and no unit qualifies.
    const Ref<CargoTrader> trader = unit.GetCargoTrader();
    const Ref<CargoTrader> seller = button.firstPick ? button.firstPick->GetCargoTrader() : nullptr;
    if (!trader || !seller) return false;
    const EngineKVO& engine = *EngineKVO::Instance();
    for (const int id : trader->GetBoughtTradableCargoClasses())
        if (const Ref<CargoClass> cargoClass = engine.GetCargoClassById(id);
            cargoClass && seller->IsSellerOf(*cargoClass))
            return true;
    return false;
}

// The steps are written from last to first, because a lambda must exist before the one that
// captures it. They run the other way: buy sector, buy station, sell sector, sell station, then
// OfferCargo. sellPicked and buyPicked hold no button of their own; it is passed in by callbacks
// that have just tested their handle.
void OrderKinds::ManualTrade(OrderButton& button) {
    const auto sellPicked = [](OrderButton& self, Ref<Sector> sector) {
        if (!sector) return self.OnOrderCancelled();
        const Ref<OrderButton> me(self);
        ShowStationMap(
            self, *sector, "Select sell location",
            [me](Unit& unit) { return me && SellsSomethingBoughtThere(*me, unit); },
            [me](SectorMapForm&, const SectorMapSelectionItem& item) {
                if (!me) return;
                if (!item.unit) return me->OnOrderCancelled();
                // Has to be stored before OfferCargo runs, which reads both picks from the button
                // rather than from arguments.
                me->secondPick = item.unit;
                OfferCargo(*me);
            });
    };
    const auto buyPicked = [sellPicked](OrderButton& self, Ref<Sector> sector) {
        if (!sector) return self.OnOrderCancelled();
        const auto sellsSomething = [](Unit& unit) {
            const Ref<CargoTrader> trader = unit.GetCargoTrader();
            return trader && !trader->GetSoldTradableCargoClasses().empty();
        };
        ShowStationMap(self, *sector, "Select buy location", sellsSomething,
                       [me = Ref(self), sellPicked](SectorMapForm&, const SectorMapSelectionItem& item) {
                           if (!me) return;
                           if (!item.unit) return me->OnOrderCancelled();
                           // The sell map's predicate compares against firstPick, so it is set
                           // before that map can open. A new run of the flow overwrites the pick
                           // left by an earlier one.
                           me->firstPick = item.unit;
                           ShowUniverseMap(*me, "Select sell location sector", FirstMapView::SelectAndCentre,
                                           [me, sellPicked](UniverseMapScreen&, Sector& sector) {
                                               if (me) sellPicked(*me, sector);
                                           });
                       });
    };
    ShowUniverseMap(button, "Select buy location sector", FirstMapView::SelectAndCentre,
                    [me = Ref(button), buyPicked](UniverseMapScreen&, Sector& sector) {
                        if (me) buyPicked(*me, sector);
                    });
}

void OrderKinds::OfferCargo(OrderButton& button) {
    std::vector<std::shared_ptr<CargoPickerItem>> items;
    // The picks are handles, and a station may have gone since it was chosen. Either trader
    // missing leaves `items` empty, which is handled below together with two stations that share
    // no cargo.
    const Ref<CargoTrader> seller = button.firstPick ? button.firstPick->GetCargoTrader() : nullptr;
    const Ref<CargoTrader> buyer = button.secondPick ? button.secondPick->GetCargoTrader() : nullptr;
    if (seller && buyer) {
        const EngineKVO& engine = *EngineKVO::Instance();
        for (const int id : seller->GetSoldTradableCargoClasses()) {
            const Ref<CargoClass> cargoClass = engine.GetCargoClassById(id);
            // Keeps the intersection: ids 1, 4 and 8 sold and 4 and 9 bought leave just 4 in the
            // picker.
            if (!cargoClass || !buyer->GetBoughtTradableCargoClasses().contains(id)) continue;
            auto item = std::make_shared<CargoPickerItem>();
            item->cargoClass = cargoClass;
            // Counts what the first station holds when the list is made. No amount is asked for or
            // passed on: AllowPickQuantity is off and OrderManualTrade gets the class alone.
            item->MaxQuantity = UnitExtensions::GetCargoCountOf(*button.firstPick, *cargoClass);
            items.push_back(item);
        }
    }
    if (items.empty()) {
        button.OnOrderCancelled();
        UIController::Instance()->ShowMessageBox("There is no cargo that can be traded", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return;
    }
    ScreenNavigatorExtensions::ShowCargoPickerScreen(
        std::move(items),
        [me = Ref(button)](CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result) {
            if (!me) return;
            // Backing out of the picker closes that screen alone; OnOrderCancelled is not called
            // here, and this callback leaves the two picks on the button.
            if (!result || !result->cargoClass) return picker.CloseIfCurrent();
            // a station went while the player chose
            if (!me->firstPick || !me->secondPick) return me->OnOrderCancelled();
            Unit& buy = *me->firstPick;
            Unit& sell = *me->secondPick;
            me->Issue([&](bool stack) {
                OrdersHelper::OrderManualTrade(me->OrderTarget(), buy, sell, result->cargoClass, stack);
            });
        },
        "Select cargo to trade....", false, [](CargoPickerScreen& picker) { picker.AllowPickQuantity = false; });
}

// A station class from the build list, then a free position that the placement rules accept.

void OrderKinds::BuildStation(OrderButton& button) {
    ScreenNavigatorExtensions::ShowCustomBuildModeScreen([me = Ref(button)](auto&, UnitClass& unitClass) {
        if (me) BuildStationClassPicked(*me, unitClass);
    });
}

void OrderKinds::BuildStationClassPicked(OrderButton& button, UnitClass& unitClass) {
    button.classPick = unitClass;
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    // A strict comparison, so credits that just match SaleCost go on. No credits are taken here.
    if (!faction || faction->GetCredits() < unitClass.SaleCost) {
        // The flow's end closes the screens it opened, so the box that tells why comes after it, over what is left.
        button.OnOrderCancelled();
        return UIController::Instance()->ShowInsufficientCreditsMessageBox();
    }
    // Both tests are needed: `unit` refuses a spot that is occupied, HadUnit one whose unit has
    // disappeared since the item was made.
    const auto free = [](const SectorMapSelectionItem& item) { return !item.HadUnit && !item.unit; };
    ShowUniverseMap(button, "Select sector to build in", FirstMapView::SelectAndCentre,
                    [me = Ref(button), free](UniverseMapScreen&, Sector& s) {
                        if (!me) return;
                        const Ref<Sector> sector(s);
                        if (!sector) return me->OnOrderCancelled();
                        ShowSectorMap(*sector, "Select build location", {}, free,
                                      [me](SectorMapForm&, const SectorMapSelectionItem& item) {
                                          if (me) BuildStationPositionPicked(*me, item);
                                      });
                    });
}

// With no fleet left to build it (the lone ship was lost, or joined a fleet), no order is given and nothing charged.
void OrderKinds::BuildStationPositionPicked(OrderButton& button, const SectorMapSelectionItem& item) {
    // An unusable item is ignored without cancelling, so the flow stays where it is. The class is
    // tested as well, since it is a handle filled in an earlier step.
    if (!button.classPick || !item.sector || item.HadUnit || item.unit) return;
    std::string reason;
    // CanBuild writes its objection into `reason`, which goes straight to the player. Returning
    // without OnOrderCancelled keeps the class and the flow for another position.
    if (!BuildStationValidator::CanBuild(*button.classPick, *item.sector, item.SectorPosition, reason)) {
        UIController::Instance()->ShowMessageBox(reason, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
        return;
    }
    const NewOrderTarget& target = button.OrderTarget();
    if (IsLoneBuilder(target)) {
        // Comes after the position check, so a refused place creates no fleet for a lone ship. The
        // result is then tested, since the list may be empty or hold a null fleet.
        const std::vector<Ref<Fleet>> fleets = target.CreateAndReturnFleets();
        if (!fleets.empty() && fleets.front()) {
            Fleet& fleet = *fleets.front();
            UnitClass& unitClass = *button.classPick;
            button.Issue([&](bool stack) {
                OrdersHelper::OrderBuildStation(fleet, unitClass, item.sector, item.SectorPosition, stack);
            });
            return;
        }
    }
    button.OnOrderCancelled();
}

void OrderKinds::PickFleet(OrderButton& button, std::vector<Ref<Fleet>> fleets, const char* title,
                           void (*order)(const NewOrderTarget&, Fleet&, bool stack)) {
    ScreenNavigatorExtensions::ShowFleetPicker(
        std::move(fleets),
        [me = Ref(button), order](FleetPickerScreen&, bool picked, std::shared_ptr<FleetPickerItem> item) {
            // Each of these ends the callback with no order and no cancel. The last one repeats
            // the filter by which the list was made: the fleet may have come under the order
            // target while the picker was open.
            if (!me || !picked || !item || !item->fleet || me->OrderTarget().IsFleetOrdered(item->fleet)) return;
            Fleet& fleet = *item->fleet;
            me->Issue([&](bool stack) { order(me->OrderTarget(), fleet, stack); });
        },
        false, false, title, false);
}

// A route drawn in the patrol editor.
void OrderKinds::Patrol(OrderButton& button) {
    const std::vector<Ref<Sector>>& sectors = button.OrderTarget().GetSectors();
    // The patrol editor starts on the target's first sector; with no sectors `first` is null, and
    // front() is not called.
    const Ref<Sector> first = sectors.empty() ? nullptr : sectors.front();
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen([&](PatrolOrderCreatorScreen& editor) {
        // The editor's event delivers a finished route, so no choice is kept on the button.
        // `route` is borrowed from the event and used within the callback, which needs Issue to
        // call its lambda before returning.
        editor.OnPatrolRouteConfirmed.Subscribe([me = Ref(button)](const PatrolNodes& route, bool isLoop, bool repeat) {
            if (!me) return;
            me->Issue([&](bool stack) { OrdersHelper::OrderPatrol(me->OrderTarget(), route, isLoop, repeat, stack); });
        });
        editor.SelectSector(first);
    });
}

// The table

const OrderKinds::Kind& OrderKinds::Of(OrderButtonOrder order) {
    using T = const NewOrderTarget&;
    // T stands for the order target inside this function and hides the file's T, which names
    // OrderButtonTarget. The picks are static constexpr because the map callbacks keep references
    // to them after Of has returned.
    static constexpr UnitPick kAttackPick = TestedPick(
        "Select target to attack", Shown::Preferred,
        [](T t, Unit& u) { return OrdersHelper::CanOrderAttackTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderAttackUnit(t, u, stack); });
    // Picking and drawing differ: `accepts` wants a unit with no faction, `also` leaves that out.
    // An owned unit that ClaimUnitHelper accepts is therefore drawn but cannot be picked.
    static constexpr UnitPick kClaimPick{
        .title = "Select target to claim",
        .accepts = [](T, Unit& u) { return !u.GetFaction() && ClaimUnitHelper::CanClaimUnit(u); },
        .shown = Shown::AlwaysAndOrdered,
        .also = [](T, Unit& u) { return ClaimUnitHelper::CanClaimUnit(u); },
        .order = [](T t, Unit& u, bool stack) { OrdersHelper::OrderClaimUnit(t, u, stack); }};
    static constexpr UnitPick kCollectPick = TestedPick(
        "Select cargo to collect", Shown::Preferred,
        [](T t, Unit& u) { return OrdersHelper::CanOrderCollectTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderCollectCargo(t, u, stack); });
    static constexpr UnitPick kDockAtPick = TestedPick(
        "Select dock", Shown::AlwaysAndOrdered, [](T t, Unit& u) { return OrdersHelper::CanOrderDockAtTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderDockAtTarget(t, u, stack); });
    // With no `also`, a wormhole is visible if the map prefers it for the order target. The order
    // passes the component without a test, which holds because PickUnit runs `accepts` on the unit
    // just before.
    static constexpr UnitPick kWormholePick{
        .title = "Select Wormhole",
        .accepts = [](T, Unit& u) { return u.GetUnitType() == UnitType::Wormhole && u.GetWormholeComponent(); },
        .shown = Shown::Preferred,
        .order = [](T t, Unit& u, bool s) { OrdersHelper::OrderEnterWormhole(t, u.GetWormholeComponent(), s); }};
    // The one pick that opens with SelectAndCentreWhenSingle: followers spread over two sectors
    // start on a map with no sector chosen for them.
    static constexpr UnitPick kFollowPick = TestedPick(
        "Select target to follow", Shown::Preferred,
        [](T t, Unit& u) { return OrdersHelper::CanFleetFollowTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderFollowTarget(t, u, stack); },
        FirstMapView::SelectAndCentreWhenSingle);
    static constexpr UnitPick kMineAsteroidPick{
        .title = "Select mine target",
        .accepts = [](T, Unit& u) { return static_cast<bool>(u.GetAsteroid()); },
        .shown = Shown::AlwaysAndOrdered,
        .order = [](T t, Unit& u, bool stack) { OrdersHelper::OrderMineAsteroid(t, u, stack); }};
    static constexpr UnitPick kProtectPick = TestedPick(
        "Select target to protect", Shown::Preferred,
        [](T t, Unit& u) { return OrdersHelper::CanOrderProtectTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderProtectTarget(t, SectorTarget::FromUnit(u), stack); });
    // The share of cargo space for equipment is asked before the order.
    static constexpr Accepts kCanRearmAt = [](T t, Unit& u) { return OrdersHelper::CanOrderRearmAtTarget(t, u); };
    // Uses `picked` in place of `order`, because the order needs a second value that the player
    // has yet to give.
    static constexpr UnitPick kRearmAtPick{
        .title = "Select rearm location",
        .accepts = kCanRearmAt,
        .shown = Shown::AlwaysAndOrdered,
        .also = kCanRearmAt,
        .picked = [](OrderButton& b, Unit& u) {
            // The location goes into the callback as a handle and not as the reference `u`, since
            // the prompt is answered later. `value` is the fraction from the slider.
            RearmOrderHelper::ShowEquipmentUsagePrompt([me = Ref(b), location = Ref(u)](bool confirmed, float value) {
                if (!me || !confirmed) return;
                me->Issue([&](bool stack) { OrdersHelper::OrderRearmAt(me->OrderTarget(), location, value, stack); });
            });
        }};
    static constexpr UnitPick kRepairAtPick = TestedPick(
        "Select repair location", Shown::AlwaysAndOrdered,
        [](T t, Unit& u) { return OrdersHelper::CanOrderRepairAtTarget(t, u); },
        [](T t, Unit& u, bool stack) { OrdersHelper::OrderRepairAt(t, u, stack); });

    static constexpr SectorPick kCollectInSectorPick{
        FirstMapView::SelectAndCentre, true,
        [](const NewOrderTarget& t, Sector& s, bool stack) { OrdersHelper::OrderScavenge(t, s, stack); }};
    // CentreOnly leaves the choice open: the map turns to the target's first sector, but the
    // player has to select the one to explore.
    static constexpr SectorPick kExploreSectorPick{
        FirstMapView::CentreOnly, false,
        [](const NewOrderTarget& t, Sector& s, bool stack) { OrdersHelper::OrderExploreSector(t, s, stack); }};
    // OrderMineAsteroids takes the flag before the sector, so the arguments are swapped here and
    // not in the other three.
    static constexpr SectorPick kMineInSectorPick{
        FirstMapView::SelectAndCentre, false,
        [](const NewOrderTarget& t, Sector& s, bool stack) { OrdersHelper::OrderMineAsteroids(t, stack, s); }};
    static constexpr SectorPick kMoveToSectorPick{
        FirstMapView::CentreOnly, true,
        [](const NewOrderTarget& t, Sector& s, bool stack) { OrdersHelper::OrderMoveToSector(t, s, stack); }};

    // A button whose target is the unit of `Target`: the rule and the order take that unit, read at their moment.
    static const std::array<Kind, 41> kinds{{
        {O::None, [](const OrderButton&) { return false; }},
        {O::AttackMyTarget,
         [](const OrderButton& b) {
             return b.OrderTarget().AnyUnitArmed() &&
                    OrdersHelper::CanOrderAttackTarget(b.OrderTarget(), b.GetTargetUnit());
         },
         [](OrderButton& b) {
             // The target is read once, before Issue, so the order goes to the unit that was
             // targeted at the click. If there is none, Issue still runs but its lambda gives no
             // order.
             const Ref<Unit> target = b.GetTargetUnit();
             b.Issue([&](bool stack) {
                 if (target) OrdersHelper::OrderAttackUnit(b.OrderTarget(), *target, stack);
             });
         }},
        {O::Dock,
         [](const OrderButton& b) { return OrdersHelper::CanOrderDockAtTarget(b.OrderTarget(), b.GetTargetUnit()); },
         [](OrderButton& b) {
             const Ref<Unit> target = b.GetTargetUnit();
             b.Issue([&](bool stack) { OrdersHelper::OrderDockAtTarget(b.OrderTarget(), target, stack); });
         }},
        {O::Follow,
         [](const OrderButton& b) { return OrdersHelper::CanFleetFollowTarget(b.OrderTarget(), b.GetTargetUnit()); },
         [](OrderButton& b) {
             const Ref<Unit> target = b.GetTargetUnit();
             b.Issue([&](bool stack) {
                 if (target) OrdersHelper::OrderFollowTarget(b.OrderTarget(), *target, stack);
             });
         }},
        {O::MoveToUnit,
         [](const OrderButton& b) {
             // The ordered check keeps a ship from being told to move to itself, which could
             // happen when the player's target is one of the ordered ships.
             const Ref<Unit> target = b.GetTargetUnit();
             return b.OrderedFleetIsMobile() && target && !b.OrderTarget().IsUnitOrdered(target);
         },
         [](OrderButton& b) {
             const Ref<Unit> target = b.GetTargetUnit();
             b.Issue([&](bool stack) {
                 if (target) OrdersHelper::OrderMoveToSectorTarget(b.OrderTarget(), TargetOfUnit(*target), stack);
             });
         }},
        {O::Protect,
         [](const OrderButton& b) { return OrdersHelper::CanOrderProtectTarget(b.OrderTarget(), b.GetTargetUnit()); },
         [](OrderButton& b) {
             const Ref<Unit> target = b.GetTargetUnit();
             b.Issue([&](bool stack) {
                 if (target) OrdersHelper::OrderProtectTarget(b.OrderTarget(), TargetOfUnit(*target), stack);
             });
         }},
        // A wormhole gone by the click ends the flow with no event.
        {O::EnterWormholeAtOnce,
         [](const OrderButton& b) { return IsLiveWormhole(b.GetTargetUnit()) && b.OrderedFleetIsMobile(); },
         [](OrderButton& b) {
             const Ref<Unit> target = b.GetTargetUnit();
             if (!target) return;
             b.Issue([&](bool stack) {
                 OrdersHelper::OrderEnterWormhole(b.OrderTarget(), target->GetWormholeComponent(), stack);
             });
         }},
        {O::Explore, Mobile,
         [](OrderButton& b) { b.Issue([&](bool stack) { OrdersHelper::OrderExplore(b.OrderTarget(), stack); }); }},
        {O::MineAsteroids, MobileMiner,
         [](OrderButton& b) {
             // The empty last argument names no sector, in contrast to kMineInSectorPick, which
             // fills it with the picked one.
             b.Issue([&](bool stack) { OrdersHelper::OrderMineAsteroids(b.OrderTarget(), stack, {}); });
         }},
        {O::MoveToMyWaypoint,
         [](const OrderButton& b) {
             // A waypoint need not have a unit. One set on a bare position passes the last line
             // because `unit` is null; one set on a ship passes unless that ship is among the
             // ordered ones.
             const Ref<GamePlayer> player = Player();
             if (!b.OrderedFleetIsMobile() || !player || !player->HasCustomWaypoint()) return false;
             const Ref<Unit> unit = player->GetCustomUnitWaypoint();
             return !unit || !b.OrderTarget().IsUnitOrdered(unit);
         },
         [](OrderButton& b) {
             const Ref<GamePlayer> player = Player();
             // A copy taken at the click, so the order uses this waypoint even if the player's
             // path changes during Issue. No player and no waypoint both end up as an empty
             // optional.
             const std::optional<PlayerWaypoint> waypoint =
                 player ? player->GetWaypointController()->GetCustomPath().GetWaypoint() : std::nullopt;
             b.Issue([&](bool stack) {
                 if (!waypoint) return;
                 // A unit waypoint becomes a target on the unit itself, so it is not reduced to
                 // the place the unit had; other waypoints give sector and position.
                 const SectorTarget target = waypoint->TargetUnit ? SectorTarget::FromUnit(*waypoint->TargetUnit)
                                                                  : SectorTarget::FromSectorPosition(
                                                                        waypoint->sector, waypoint->SectorPosition);
                 OrdersHelper::OrderMoveToSectorTarget(b.OrderTarget(), target, stack);
             });
         }},
        {O::RepairAtNearest, CanDock,
         [](OrderButton& b) {
             b.Issue([&](bool stack) { OrdersHelper::OrderRepairAtNearest(b.OrderTarget(), stack); });
         }},
        {O::ReturnToBase, [](const OrderButton& b) { return b.OrderTarget().AnyFleetHasHomeBase(); },
         [](OrderButton& b) { b.Issue([&](bool stack) { OrdersHelper::OrderReturnToBase(b.OrderTarget(), stack); }); }},
        {O::TransportPassengers, [](const OrderButton& b) { return b.OrderTarget().AnyUnitCanTransportPassengers(); },
         [](OrderButton& b) {
             b.Issue([&](bool stack) { OrdersHelper::OrderTransportPassengers(b.OrderTarget(), stack); });
         }},
        {O::Undock, [](const OrderButton& b) { return b.OrderTarget().AnyUnitDocked(); },
         [](OrderButton& b) { b.Issue([&](bool stack) { OrdersHelper::OrderUndock(b.OrderTarget(), stack); }); }},
        {O::WaitForAutoRepair, [](const OrderButton& b) { return b.OrderTarget().AnyUnitNeedsRepair(1, 1, 1); },
         [](OrderButton& b) {
             b.Issue([&](bool stack) { OrdersHelper::OrderWaitForAutoRepair(b.OrderTarget(), stack); });
         }},
        // Each fleet scavenges where it is.
        {O::CollectCargoHere, MobileCollector,
         [](OrderButton& b) {
             // One order per fleet: fleets in sectors A and B get a scavenge order for A and for B
             // respectively. CreateAndReturnFleets is called within the lambda, so no fleet is
             // made before Issue comes to give the order.
             b.Issue([&](bool stack) {
                 for (const Ref<Fleet>& fleet : b.OrderTarget().CreateAndReturnFleets())
                     if (fleet) OrdersHelper::OrderScavenge(*fleet, fleet->GetSector(), stack);
             });
         }},
        {O::CollectCargoInSector, MobileCollector, nullptr, nullptr, &kCollectInSectorPick},
        {O::ExploreSector, Mobile, nullptr, nullptr, &kExploreSectorPick},
        {O::MineAsteroidsInSector, MobileMiner, nullptr, nullptr, &kMineInSectorPick},
        {O::MoveToSector, Mobile, nullptr, nullptr, &kMoveToSectorPick},
        {O::Attack, [](const OrderButton& b) { return b.OrderedFleetIsMobile() && b.OrderTarget().AnyUnitArmed(); },
         nullptr, &kAttackPick},
        {O::ClaimUnit, Mobile, nullptr, &kClaimPick},
        {O::CollectCargo, MobileCollector, nullptr, &kCollectPick},
        {O::DockAt, Mobile, nullptr, &kDockAtPick},
        {O::EnterWormhole,
         [](const OrderButton& b) {
             const Ref<Faction> faction = b.OrderedUnitFaction();
             return b.OrderedFleetIsMobile() && faction && faction->Intel &&
                    faction->Intel->HasDiscoveredAnyWormholes();
         },
         nullptr, &kWormholePick},
        {O::FollowCustom, [](const OrderButton&) { return true; }, nullptr, &kFollowPick},
        {O::MineAsteroid, MobileMiner, nullptr, &kMineAsteroidPick},
        {O::MoveTo, Mobile, MoveTo},
        {O::ProtectTarget, Mobile, nullptr, &kProtectPick},
        {O::RearmAt, CanDock, nullptr, &kRearmAtPick},
        {O::RepairAt, CanDock, nullptr, &kRepairAtPick},
        {O::AutonomousTrade, Trader,
         [](OrderButton& b) {
             b.Issue([&](bool stack) { OrdersHelper::OrderAutonomousTrade(b.OrderTarget(), stack); });
         }},
        {O::TradeCargoTypes, Trader,
         [](OrderButton& b) {
             PickCargoTypes(EngineKVO::Instance()->GetTradableCargoClasses(),
                            [me = Ref(b)](const std::vector<Ref<CargoClass>>& picked) {
                                if (!me) return;
                                if (picked.empty()) return me->OnOrderCancelled();
                                me->Issue([&](bool stack) {
                                    OrdersHelper::OrderAutonomousTrade(
                                        me->OrderTarget(), stack, [&](AutonomousTradeOrder& order) {
                                            // The flag confines the trade order to the list. The
                                            // picked classes are appended, so entries the order
                                            // already has are kept.
                                            order.TradeOnlySpecificCargoTypes = true;
                                            order.TradeSpecificCargoTypes.insert(order.TradeSpecificCargoTypes.end(),
                                                                                 picked.begin(), picked.end());
                                        });
                                });
                            });
         }},
        {O::SellAllCargo, Trader,
         [](OrderButton& b) {
             b.Issue([&](bool stack) {
                 OrdersHelper::OrderSellCargo(b.OrderTarget(), stack, [](SellCargoOrder& order) {
                     // With the list switched off the order is not tied to chosen classes, and
                     // equipment is included by its own flag.
                     order.SellOnlyListedCargos = false;
                     order.SellEquipment = true;
                 });
             });
         }},
        {O::SellCargoType, Trader,
         [](OrderButton& b) {
             // Unlike TradeCargoTypes, which offers the engine's full list of tradable classes,
             // this offers what the order target reports as its cargo.
             PickCargoTypes(
                 b.OrderTarget().GetAllCargoTypes(), [me = Ref(b)](const std::vector<Ref<CargoClass>>& picked) {
                     if (!me) return;
                     if (picked.empty()) return me->OnOrderCancelled();
                     me->Issue([&](bool stack) {
                         OrdersHelper::OrderSellCargo(me->OrderTarget(), stack, [&](SellCargoOrder& order) {
                             order.SellOnlyListedCargos = true;
                             order.SellCargoClasses.insert(order.SellCargoClasses.end(), picked.begin(), picked.end());
                         });
                     });
                 });
         }},
        {O::ManualTrade, [](const OrderButton&) { return true; }, ManualTrade},
        {O::BuildStation,
         [](const OrderButton& b) { return b.OrderedFleetIsMobile() && IsLoneBuilder(b.OrderTarget()); }, BuildStation},
        {O::MergeWithFleet,
         [](const OrderButton& b) { return !OrderButtons::GetMergeFleetTargets(b.OrderTarget()).empty(); },
         [](OrderButton& b) {
             // The list is built afresh at the click and may differ from the one the rule saw;
             // PickFleet then checks the chosen fleet once more.
             PickFleet(
                 b, OrderButtons::GetMergeFleetTargets(b.OrderTarget()), "Select fleet to merge into...",
                 [](const NewOrderTarget& t, Fleet& f, bool stack) { OrdersHelper::OrderMergeWithFleet(t, f, stack); });
         }},
        {O::ProtectFleet,
         [](const OrderButton& b) { return !OrderButtons::GetPickableFleets(b.OrderTarget()).empty(); },
         [](OrderButton& b) {
             PickFleet(b, OrderButtons::GetPickableFleets(b.OrderTarget()), "Select fleet to protect...",
                       [](const NewOrderTarget& t, Fleet& f, bool stack) {
                           // The target names the fleet and no unit, so the order is bound to the
                           // group rather than to one ship.
                           SectorTarget protect;
                           protect.TargetFleet = f;
                           OrdersHelper::OrderProtectTarget(t, protect, stack);
                       });
         }},
        {O::RearmAtNearest, CanDock,
         [](OrderButton& b) {
             RearmOrderHelper::ShowEquipmentUsagePrompt([me = Ref(b)](bool confirmed, float value) {
                 if (!me || !confirmed) return;
                 me->Issue([&](bool stack) { OrdersHelper::OrderRearmAtNearest(me->OrderTarget(), value, stack); });
             });
         }},
        {O::Patrol, Mobile, Patrol},
    }};
    // The enum value is the row number, so the rows must follow the sequence of OrderButtonOrder.
    const auto index = static_cast<size_t>(order);
    // If an enumerator is inserted without its row, later values land on a neighbour's row, whose
    // `order` differs, and this throws instead of running the wrong order. The range is tested
    // first, so no row is read past the end.
    if (index >= kinds.size() || kinds[index].order != order) throw std::out_of_range("order button: unknown order");
    return kinds[index];
}

void OrderKinds::Run(OrderButton& button, const Kind& kind) {
    if (kind.unitPick) return PickUnit(button, *kind.unitPick);
    if (kind.sectorPick) return PickSector(button, *kind.sectorPick);
    if (kind.click) kind.click(button);
}

// The button

bool OrderButton::ShouldBeInteractable() const {
    // The sequence matters: the kinds' rules read the order target, so its presence and validity
    // come first. CanStackOrderOn applies to each kind alike.
    return orderTarget && orderTarget->IsValid() && OrdersHelper::CanStackOrderOn(*orderTarget) &&
           OrderKinds::Of(Order).interactable(*this);
}

void OrderButton::ButtonClick() {
    // The rule is checked again because the target or the fleet may have changed since the button
    // was last found enabled; a click that comes too late does nothing.
    if (ShouldBeInteractable()) OrderKinds::Run(*this, OrderKinds::Of(Order));
}

std::string_view OrderButton::GetKindName() const {
    // A pair with no row yields an empty name, for example Follow with MyStation. The view points
    // at a string literal, so callers may keep it.
    for (const NamedKind& kind : kNames)
        if (kind.order == Order && kind.target == Target) return kind.name;
    return {};
}

Ref<Unit> OrderButton::GetTargetUnit() const {
    // Worked out on each call and not stored, so the rule and the click can see different units if
    // the HUD target changes in between.
    switch (Target) {
        case OrderButtonTarget::MyTarget: return HudTarget();
        case OrderButtonTarget::MyWaypoint: return WaypointTargetUnit();
        case OrderButtonTarget::Me: return PlayerUnit();
        case OrderButtonTarget::MyStation: {
            const Ref<Unit> player = PlayerUnit();
            // The dock is that of the player's own unit, and not of the ordered ships.
            return player ? UnitExtensions::GetDockUnit(*player) : nullptr;
        }
        case OrderButtonTarget::None: break;
    }
    return nullptr;
}

// What the dialogs offer

namespace OrderButtons {

// A fleet is offered if it has room for all ordered units. If the limit were 8, three ordered
// units could join a fleet of five (5 + 3 = 8) but not one of six. An order target that exceeds
// the limit by itself gets an empty list, which disables the merge button.
std::vector<Ref<Fleet>> GetMergeFleetTargets(const NewOrderTarget& target) {
    // Every entry of the target's units counts, so a ship picked by itself that also flies in an ordered fleet
    // counts twice.
    const size_t ordered = target.GetAllUnits().size();
    std::vector<Ref<Fleet>> fleets;
    for (const Ref<Fleet>& fleet : OtherPlayerFleets(target))
        if (fleet->GetShips().size() + ordered <= static_cast<size_t>(Fleet::MaxFleetPilots)) fleets.push_back(fleet);
    return fleets;
}

// No size limit applies here, since protecting a fleet adds no ships to it.
std::vector<Ref<Fleet>> GetPickableFleets(const NewOrderTarget& target) { return OtherPlayerFleets(target); }

}  // namespace OrderButtons

namespace RearmOrderHelper {

// Asks for a share of cargo space from 0.1 to 1, starting at 0.25, and passes it on as a fraction,
// while the label shows it as a percentage (0.25 as 25). The handler gets the unconfirmed outcome
// too, so it has to look at `confirmed` before it uses the value.
void ShowEquipmentUsagePrompt(std::function<void(bool confirmed, float value)> handler) {
    ScreenNavigatorExtensions::ShowEnterSliderScreen([&](EnterSliderIngameScreen& prompt) {
        prompt.PromptText->SetText("Enter cargo space for rearming...");
        prompt.Slider->SetMinValue(0.1f);
        prompt.Slider->SetValue(0.25f);
        prompt.Slider->SetMaxValue(1);
        prompt.GetSliderValueText = [](float value) { return Format("{0:P0}", value); };
        // OK does not navigate back by itself; what follows is up to the handler, which goes on to
        // Issue.
        prompt.NavigateBackOnOk = false;
        prompt.EnterSliderConfirmed.Subscribe(
            [handler](EnterSliderIngameScreen&, bool confirmed, float value) { handler(confirmed, value); });
    });
}

}  // namespace RearmOrderHelper
